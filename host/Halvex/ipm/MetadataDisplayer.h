#pragma once

#include "host/Halvex/ipm/IPMDisplayableContentStorage.h"
#include "host/Halvex/ipm/MetadataOperating.h"

namespace orvane {

/// Shows the messages of some categories somewhere in the product. The message framework runs passes over the
/// messages it has: `processingWillBegin`, then `validate` and `process` for each message as it decides, then
/// `processingDidEnd`.
class MetadataDisplayer {
public:
    virtual ~MetadataDisplayer() = default;

    /// The messages that can be shown now.
    virtual IPMDisplayableContentStoring& storage() = 0;
    /// None for a message that is not this displayer's.
    virtual std::optional<bool> validate(const MetadataProtocol& content) = 0;
    virtual void processingWillBegin(IPMContentPlacement placement) = 0;
    /// Whether the displayer took the message.
    virtual bool process(Ref<MetadataProtocol> content, Ref<MetadataOperating> with) = 0;
    virtual void processingDidEnd(IPMContentPlacement placement) = 0;
};

} // namespace orvane

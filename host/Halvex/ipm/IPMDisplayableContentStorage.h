#pragma once

#include "host/Halvex/ipm/IPMDisplayableContentPlacementStorage.h"

namespace orvane {

/// Where the messages that can be shown are kept, one storage for each placement.
class IPMDisplayableContentStoring {
public:
    virtual ~IPMDisplayableContentStoring() = default;

    virtual IPMDisplayableContentPlacementStorage& impl(IPMContentPlacement placement) = 0;
};

/// The host's plain storage of displayable messages.
class IPMDisplayableContentStorage final : public Object, public IPMDisplayableContentStoring {
public:
    IPMDisplayableContentPlacementStorage& impl(IPMContentPlacement placement) override;

private:
    Ref<IPMDisplayableContentPlacementStorage> dashboard_ = make<IPMDisplayableContentPlacementStorage>();
    Ref<IPMDisplayableContentPlacementStorage> messages_ = make<IPMDisplayableContentPlacementStorage>();
};

} // namespace orvane

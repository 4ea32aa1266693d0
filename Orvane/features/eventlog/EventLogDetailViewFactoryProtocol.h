#pragma once

#include "host/Halvex/models/SearchableTableItem.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Makes the content of an event's detail row. The rows' cells are reused; what goes in them may be new every time.
class EventLogDetailViewFactoryProtocol {
public:
    virtual ~EventLogDetailViewFactoryProtocol() = default;

    /// Null for a detail that the factory has no view for.
    virtual Ref<NSView> viewFor(const SearchableTableItem& item) = 0;
};

} // namespace orvane

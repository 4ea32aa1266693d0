#pragma once

#include "platform/core/Object.h"
#include "platform/views/tables/NSOutlineView.h"

namespace orvane {

/// One event of the host's event log, as the outline asks for its rows. Implemented by an `Object`.
class EventLogItemProviding {
public:
    /// Borrowed for one call: the provider keeps both.
    struct DataSourceAndDelegate {
        NSOutlineViewDataSource& dataSource;
        NSOutlineViewDelegate& delegate;
    };

    virtual ~EventLogItemProviding() = default;

    /// What serves the rows of this one event: the event's own row at the root, and whatever lies under it.
    virtual DataSourceAndDelegate dataSourceAndDelegate() = 0;
};

} // namespace orvane

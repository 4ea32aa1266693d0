#pragma once

#include "Orvane/features/eventlog/EventLogItemProtocol.h"
#include "platform/views/tables/NSOutlineView.h"

namespace orvane {

/// The rows of one ordinary event: the event at the root, its details under it, and the details of a detail that is
/// itself an event under that.
class EventLogDefaultDataSource final : public Object, public NSOutlineViewDataSource {
public:
    explicit EventLogDefaultDataSource(Ref<EventLogItemProtocol> item);

    const Ref<EventLogItemProtocol>& eventItem() const { return eventItem_; }

    int numberOfChildren(NSOutlineView& outlineView, const Ref<Object>& ofItem) override;
    Ref<Object> child(NSOutlineView& outlineView, int index, const Ref<Object>& ofItem) override;
    bool isItemExpandable(NSOutlineView& outlineView, const Ref<Object>& item) override;

private:
    Ref<EventLogItemProtocol> eventItem_;
    /// The same, as the outline knows it.
    Ref<Object> eventObject_;
};

} // namespace orvane

/*
 * Feeds an outline that shows a single event as its root row with the event's details beneath. A
 * null item stands for the invisible root, whose one child is the event.
 */
#include "Orvane/features/eventlog/EventLogDefaultDataSource.h"

namespace orvane {

// Casts the member, since the parameter has already been moved from; eventItem_ must therefore be
// initialized first.
EventLogDefaultDataSource::EventLogDefaultDataSource(Ref<EventLogItemProtocol> item)
    : eventItem_(std::move(item)), eventObject_(eventItem_.as<Object>()) {}

int EventLogDefaultDataSource::numberOfChildren(NSOutlineView&, const Ref<Object>& ofItem) {
    if (!ofItem)
        return 1;
    const auto event = ofItem.as<EventLogItemProtocol>();
    // An event with three details reports three children; an item that isn't an event reports
    // none.
    return event ? static_cast<int>(event->details().size()) : 0;
}

Ref<Object> EventLogDefaultDataSource::child(NSOutlineView&, int index, const Ref<Object>& ofItem) {
    if (!ofItem)
        return eventObject_;
    const auto event = ofItem.as<EventLogItemProtocol>();
    if (!event || index < 0 || index >= std::ssize(event->details()))
        return nullptr;
    return event->details()[index].as<Object>();
}

bool EventLogDefaultDataSource::isItemExpandable(NSOutlineView&, const Ref<Object>& item) {
    // The outline asks about every event as it counts the rows; this spares the cast for them.
    if (item == eventObject_)
        return !eventItem_->details().empty();
    const auto event = item.as<EventLogItemProtocol>();
    return event && !event->details().empty();
}

} // namespace orvane

#include "Orvane/features/eventlog/EventLogDefaultDataSource.h"

namespace orvane {

EventLogDefaultDataSource::EventLogDefaultDataSource(Ref<EventLogItemProtocol> item) : eventItem_(std::move(item)) {}

int EventLogDefaultDataSource::numberOfChildren(NSOutlineView&, const Ref<Object>& ofItem) {
    if (!ofItem)
        return 1;
    const auto event = ofItem.as<EventLogItemProtocol>();
    return event ? static_cast<int>(event->details().size()) : 0;
}

Ref<Object> EventLogDefaultDataSource::child(NSOutlineView&, int index, const Ref<Object>& ofItem) {
    if (!ofItem)
        return eventItem_.as<Object>();
    const auto event = ofItem.as<EventLogItemProtocol>();
    if (!event || index < 0 || index >= std::ssize(event->details()))
        return nullptr;
    return event->details()[index].as<Object>();
}

bool EventLogDefaultDataSource::isItemExpandable(NSOutlineView&, const Ref<Object>& item) {
    const auto event = item.as<EventLogItemProtocol>();
    return event && !event->details().empty();
}

} // namespace orvane

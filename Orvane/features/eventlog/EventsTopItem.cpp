/*
 * Tells events from date rows: get_if gives null for a Header.
 */
#include "Orvane/features/eventlog/EventsTopItem.h"

namespace orvane {

EventLogItemProviding* EventsTopItem::model() const {
    const auto* item = std::get_if<Item>(&value_);
    return item ? item->model.get() : nullptr;
}

} // namespace orvane

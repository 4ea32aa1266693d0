#pragma once

#include "host/Halvex/eventlog/EventLogItemProviding.h"
#include "platform/core/dates/Date.h"

#include <variant>

namespace orvane {

/// One row at the top of the event log: the date over the events of a day, or an event given by its provider. The
/// outline holds the date rows themselves; of an event it holds the provider's own root row.
class EventsTopItem final : public Object {
public:
    /// The date over the events of one day.
    struct Header {
        Date date;
    };
    /// An event, given by its provider.
    struct Item {
        Ref<EventLogItemProviding> model;
    };
    using Value = std::variant<Header, Item>;

    static Ref<EventsTopItem> header(Date date) { return make<EventsTopItem>(Header{date}); }
    static Ref<EventsTopItem> item(Ref<EventLogItemProviding> model) {
        return make<EventsTopItem>(Item{std::move(model)});
    }

    explicit EventsTopItem(Value value) : value_(std::move(value)) {}

    const Value& value() const { return value_; }
    /// The provider of an event, null for a date row.
    EventLogItemProviding* model() const;

private:
    Value value_;
};

} // namespace orvane

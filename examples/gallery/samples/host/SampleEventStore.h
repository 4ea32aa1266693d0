#pragma once

#include "Orvane/features/eventlog/EventsTopItem.h"
#include "examples/gallery/samples/host/SampleEventProvider.h"
#include "host/Halvex/reactive/Promise.h"
#include "platform/core/text/NarrowingSearch.h"

namespace orvane::gallery {

/// A made-up record of what the product did over the last two months: blocked threats, scans, updates, changes of
/// state, blocked pages and connections. It touches nothing real; the same count always gives the same events.
class SampleEventStore final : public Object {
public:
    enum class Behaviour { succeed, fail, slow };
    /// How long a slow store takes, on the clock.
    static constexpr TimeInterval slowDelay = 3;

    SampleEventStore(Reporting reporting, int count, Behaviour behaviour = Behaviour::succeed);

    Behaviour behaviour() const { return behaviour_; }
    void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }

    /// Newest first, each time the same events. A failing store rejects with an error that a person can read.
    Ref<Promise<std::vector<Ref<SampleEventProvider>>>> loadEvents();
    /// At once, whatever the behaviour.
    const std::vector<Ref<SampleEventProvider>>& events();

    /// The events that match `search`, in their order, with a date row over those of each day. With `narrowing`,
    /// which the same events were last searched through, a search that lengthens the last one looks at fewer events.
    static std::vector<Ref<EventsTopItem>> topItems(const std::vector<Ref<SampleEventProvider>>& events,
                                                    const std::string& search = {},
                                                    NarrowingSearch* narrowing = nullptr);

private:
    Reporting reporting_;
    int count_;
    Behaviour behaviour_;
    std::vector<Ref<SampleEventProvider>> events_;
};

} // namespace orvane::gallery

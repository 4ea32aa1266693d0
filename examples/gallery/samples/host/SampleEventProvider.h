#pragma once

#include "Orvane/features/eventlog/EventLogDefaultDataSource.h"
#include "Orvane/features/eventlog/EventLogDefaultDelegate.h"
#include "Orvane/features/eventlog/EventLogDetailViewFactory.h"
#include "examples/gallery/samples/host/SampleEvent.h"
#include "host/Halvex/eventlog/EventLogItemProviding.h"

namespace orvane::gallery {

using SampleEventDelegate = EventLogDefaultDelegate<SampleEvent>;

/// Shows the gallery's own details besides those that the event log knows.
class SampleDetailViewFactory final : public EventLogDetailViewFactory {
public:
    Ref<NSView> viewFor(const SearchableTableItem& item) override;
};

/// Serves the rows of one sample event with the default data source and one delegate that all events share.
class SampleEventProvider final : public Object, public EventLogItemProviding {
public:
    SampleEventProvider(Ref<SampleEvent> event, Ref<SampleEventDelegate> delegate);

    const Ref<SampleEvent>& event() const { return event_; }
    DataSourceAndDelegate dataSourceAndDelegate() override { return {*dataSource_, *delegate_}; }

private:
    Ref<SampleEvent> event_;
    Ref<EventLogDefaultDataSource> dataSource_;
    Ref<SampleEventDelegate> delegate_;
};

} // namespace orvane::gallery

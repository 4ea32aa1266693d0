// Events from outside, with any description, category and details, through the event log's rows and their details.

#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogDetailPathView.h"
#include "Orvane/features/eventlog/EventLogDetailTextView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogViewModel.h"
#include "examples/gallery/samples/host/SampleEventProvider.h"
#include "fuzz/HostedStage.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "platform/core/text/OutsideText.h"

namespace {

using namespace orvane;
using fuzzing::expect;
using fuzzing::expectShownOnOneLine;

// Puts one to three made-up events through the event log's outline and checks the texts that its
// rows end up showing. Each event is wrapped in a provider and a top item, the items form the
// model, and the outline builds its rows from that. The outline and its window are kept from one
// input to the next, while events and model are new each time. Rows are read only after the stage
// has settled.
struct EventLog : fuzzing::HostedStage {
    Ref<gallery::SampleEventDelegate> delegate =
        make<gallery::SampleEventDelegate>(host->reporting(), std::make_shared<gallery::SampleDetailViewFactory>(),
                                           EventLogGenericRowView::columnDescriptors());
    Ref<ORVOutlineView> outline = make<ORVOutlineView>(false);

    EventLog() { stage.show(outline); }
};

Ref<gallery::SampleEvent> event(FuzzedDataProvider& data) {
    std::string description = fuzzing::outsideText(data, 256);
    // The length stops further pieces and does not cut the last one: a category of 31 bytes can
    // still take a piece of 16 and reach 47, before the rare tail of 1048576 bytes.
    std::string category = fuzzing::outsideText(data, 32);
    std::vector<Ref<SearchableTableItem>> details;
    details.push_back(make<EventLogTextDetailItem>(fuzzing::outsideText(data, 32), fuzzing::outsideText(data, 256)));
    details.push_back(make<EventLogPathDetailItem>(fuzzing::outsideText(data, 16), fuzzing::outsideText(data, 256)));
    auto made = make<gallery::SampleEvent>(
        gallery::SampleEvent::Contents{.category = {std::move(category), ProductFeatureIdentifiers::firewall},
                                       .description = std::move(description),
                                       .details = std::move(details)});
    // Expanded, so that the details get rows too; the row count checked later relies on it.
    made->expanded()->assign(true);
    return made;
}

// Visits the view itself before its subviews, at any depth, so a row that is itself a detail view
// is found as well.
void forEachView(NSView& view, const std::function<void(NSView&)>& action) {
    action(view);
    for (const auto& subview : view.subviews())
        forEachView(*subview, action);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static EventLog* const log = new EventLog; // Lives as long as the process, as a host's window would.
    FuzzedDataProvider data(bytes, size);
    std::vector<Ref<gallery::SampleEvent>> events;
    std::vector<Ref<EventsTopItem>> tops;
    // An input that has run out gives the lower bound, so even an empty one shows an event.
    const auto count = data.ConsumeIntegralInRange(1, 3);
    for (int index = 0; index < count; ++index) {
        events.push_back(event(data));
        tops.push_back(EventsTopItem::item(make<gallery::SampleEventProvider>(events.back(), log->delegate)));
    }
    // The model is made anew for each input and replaces the previous one in the outline that is
    // kept.
    const auto model = make<EventLogViewModel>(tops);
    log->outline->setup(model, model, EventLogViewHeights::category, nullptr);
    // The events' expanded state reaches their rows at the next turn of the main queue.
    log->stage.settle();
    log->stage.settle();

    NSOutlineView& outline = *log->outline->outlineView();
    // The message given to expect is fixed text, so the numbers are printed here, before it
    // aborts.
    if (outline.numberOfRows() != 3 * count)
        std::fprintf(stderr, "%d rows for %d events\n", outline.numberOfRows(), count);
    // One row for the event and one for each of its two details: 2 events give 6 rows.
    expect(outline.numberOfRows() == 3 * count, "each event shows with its two details");
    for (int row = 0; row < outline.numberOfRows(); ++row) {
        NSView* view = outline.viewAtRow(row);
        if (!view)
            continue;
        // Both this rectangle and the subtitle's are converted to the same target, nullptr, which
        // makes them comparable even though the subtitle has a coordinate system of its own.
        const CGRect rowRect = view->convertTo(view->bounds(), nullptr);
        if (auto* eventRow = dynamic_cast<EventLogGenericRowView*>(view)) {
            expectShownOnOneLine(eventRow->subtitle()->stringValue(), outsideText::lineLimit);
            expectShownOnOneLine(eventRow->category()->stringValue(), outsideText::lineLimit);
            expectShownOnOneLine(eventRow->accessibilityLabel(), outsideText::lineLimit);
            const CGRect subtitle = eventRow->subtitle()->convertTo(eventRow->subtitle()->bounds(), nullptr);
            expect(rowRect.contains(subtitle), "the description stays within its row");
        }
        // Detail views are looked for inside the row's view because they need not be that view
        // itself.
        forEachView(*view, [&](NSView& inside) {
            if (auto* text = dynamic_cast<EventLogDetailTextView*>(&inside)) {
                expectShownOnOneLine(text->headerLabel()->stringValue(), outsideText::lineLimit);
                expectShownOnOneLine(text->detailLabel()->stringValue(), outsideText::detailLimit);
            } else if (auto* path = dynamic_cast<EventLogDetailPathView*>(&inside)) {
                expectShownOnOneLine(path->headerLabel()->stringValue(), outsideText::lineLimit);
                // A path gets twice the room of a line: were lineLimit 100, expectBounded would
                // allow 4 * (200 + 3) = 812 bytes here, against 412 for the header.
                expectShownOnOneLine(path->pathControl()->stringValue(), 2 * outsideText::lineLimit);
            }
        });
    }
    // The search reads all of each event, whatever is shown of it.
    for (const auto& made : events)
        (void)made->matches(fuzzing::outsideText(data, 8));
    return 0;
}

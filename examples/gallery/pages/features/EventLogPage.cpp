/*
 * Shows a sample log of 50,000 events in an outline that can be searched, and lets the reader load
 * it quickly, slowly or with an error. A load puts its result into events_; show() then combines
 * that list with the search text into a new model, hands it to the outline and updates the count.
 * Searching and loading both end in show(), so the list, the filter and the count stay in step.
 * Loads are numbered, and only the result of the latest one is used.
 */
#include "Orvane/controls/status/RVOActivityStackView.h"
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogTexts.h"
#include "Orvane/features/eventlog/EventLogViewModel.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/host/SampleEventStore.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/Halvex/reactive/ActionDebouncer.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/StringFormat.h"

namespace orvane::gallery {
namespace {

using Behaviour = SampleEventStore::Behaviour;

// The title of the first section spells this number out, so change both together.
constexpr int eventCount = 50000;
// In seconds, counted from the last key: keys at 0, 0.1 and 0.2 lead to one search at about 0.35.
constexpr TimeInterval typingPause = 0.15;

/// Two months of events, by day, that narrow down as a word is typed. Each event opens to its details.
class EventLogPage final : public CataloguePage {
public:
    EventLogPage()
        : CataloguePage("Event log", "What the product did, newest first. Type to search the categories, the "
                                     "descriptions and the details; a click on an event shows its details.") {}

    void prepareForScreenshot() override {
        // The newest scan, with its details in two columns, and the newest blocked page, with a note of its own.
        for (const std::string category : {"Scans", "Web protection"}) {
            // Stops at the first match, which is the newest because the store lists events newest
            // first. A category without events is skipped by the check below.
            const auto found = std::ranges::find_if(store_->events(), [&](const Ref<SampleEventProvider>& provider) {
                return provider->event()->category().text == category;
            });
            if (found != store_->events().end())
                (*found)->event()->expanded()->assign(true);
        }
    }

private:
    void viewDidLoad() override {
        search_->textField().setPlaceholderString(EventLogTexts::searchPlaceholder());
        search_->textField().setAccessibilityTitle("Search the event log");
        // A burst of keys filters once, a moment after the last.
        search_->textField().onChange = weakly(this, [this] { typing_->execute(weakly(this, &EventLogPage::search)); });
        addSizeConstraints(*search_, 320, std::nullopt);

        // Built from the row view's own column descriptors, so that the headings and the cells
        // share one set of columns.
        const auto header = make<ORVMultiColumnTableRowViewHeader>(host_->reporting("events"),
                                                                   EventLogGenericRowView::columnDescriptors(), 8,
                                                                   ORVMultiColumnTableRowView::defaultInsets());
        outline_->setHeader(header);
        outline_->outlineView()->setAccessibilityLabel("Events");
        // With a fixed height the outline scrolls inside the page instead of growing with its
        // rows.
        addSizeConstraints(*outline_, std::nullopt, 440);
        // On the ground that a screen of the product has, on which open events stand out.
        const auto ground = make<BRXFillView>(BRXFillView::Settings{.background = brx::background()});
        emplaceContentView(*ground, outline_, false);

        const auto events = column({row({search_, count_}), ground, status_}, 12);
        // Activated only after column() has made the ground a subview, since the two views must
        // share a hierarchy. It stretches the ground over the full width of the column.
        activate(ground->widthAnchor() == events->widthAnchor());
        addSection("50,000 events", events, Sizing::fullWidth);
        addSection("The store", row({button("Load", Behaviour::succeed), button("Load slowly", Behaviour::slow),
                                     button("Fail to load", Behaviour::fail)},
                                    12));
        load(Behaviour::succeed);
    }

    Ref<BRXTextButton> button(std::string title, Behaviour behaviour) {
        return make<BRXTextButton>(BRXTextButton::Settings{
            .title = title,
            .style = BRXComponentType::Control::Style::secondary,
            .accessibilityId = accessibilityIdentifiers::action(title, accessibilityIdentifiers::Role::button),
            .action = weakly(this, [this, behaviour](BRXStatefulView&) { load(behaviour); })});
    }

    void load(Behaviour behaviour) {
        // Set before loadEvents(), so that it applies to this very load.
        store_->setBehaviour(behaviour);
        status_->startActivity("Reading the event log...");
        // The callback keeps its own copy of the number. If load 2 is slow and load 3 is started
        // meanwhile, the late result of load 2 finds loads_ at 3 and is dropped.
        const auto loading = ++loads_;
        store_->loadEvents()->onCompletion(
            DispatchQueue::main(),
            weakly(this, [this, loading](const Result<std::vector<Ref<SampleEventProvider>>>& result) {
                if (loading != loads_)
                    return; // A later load has the say.
                // A failure empties the list, so no old events stand beside the error and the
                // count reads "0 of 0 events".
                if (const auto* error = result.error()) {
                    events_.clear();
                    narrowing_.reset();
                    status_->showError(error->localizedDescription(), nullptr);
                } else {
                    events_ = *result.value();
                    // Has to go with every change of events_, because the search state was built
                    // up over the previous list.
                    narrowing_.reset();
                    status_->showText("Read " + localizedDecimal(static_cast<std::int64_t>(events_.size())) +
                                      " events.");
                }
                // Runs after success and failure alike, and applies whatever is in the search
                // field to the new list.
                show();
            }));
    }

    /// The count shows beside the field, out of the reader's way, so it is also announced.
    void search() {
        // Must come first: the announcement reads the count that show() has just written.
        show();
        BRXAccessibility::announce(count_->stringValue(), count_.get());
    }

    /// A new model for every search, as the outline wants.
    void show() {
        model_ = make<EventLogViewModel>(SampleEventStore::topItems(events_, search_->stringValue(), &narrowing_));
        outline_->setup(model_, model_, EventLogViewHeights::category, nullptr);
        // Top items without a model are not events and are left out, so the number can be compared
        // with the size of events_.
        const auto shown = std::ranges::count_if(
            model_->events(), [](const Ref<EventsTopItem>& item) { return item->model() != nullptr; });
        count_->setStringValue(localizedDecimal(static_cast<std::int64_t>(shown)) + " of " +
                               localizedDecimal(static_cast<std::int64_t>(events_.size())) + " events");
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<SampleEventStore> store_ = make<SampleEventStore>(host_->reporting("events"), eventCount);
    // The result of the latest load; empty before the first one completes and after a failure.
    std::vector<Ref<SampleEventProvider>> events_;
    // Handed to the store by pointer, so that it carries over from one search to the next.
    NarrowingSearch narrowing_;
    Ref<EventLogViewModel> model_;
    Ref<BRXNamedTextField> search_ = make<BRXNamedTextField>();
    Ref<NSTextField> count_ = note("");
    Ref<ORVOutlineView> outline_ = make<ORVOutlineView>(false);
    Ref<RVOActivityStackView> status_ = make<RVOActivityStackView>();
    Ref<ActionDebouncer> typing_ = make<ActionDebouncer>(typingPause, DispatchQueue::main());
    // The number of the latest load. It is changed and compared on the main queue.
    int loads_ = 0;
};

const PageRegistration<EventLogPage> registration("features/event-log");

} // namespace
} // namespace orvane::gallery

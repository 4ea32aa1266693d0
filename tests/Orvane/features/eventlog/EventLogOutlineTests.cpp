/*
 * Drives the event log's outline in a window and reads back its row heights, texts, colours,
 * reports and accessibility descriptions after clicks, key presses and changes of state. Sample
 * events are wrapped by top() and handed to showLog, which builds a new model for the one outline
 * that a test keeps, so a second call also exercises the reuse of rows and cells. Whether an event
 * is open is held by the event itself, and both the rows and the tests change it. A change made
 * directly on that state needs a settle, or the one at the end of showLog, before the outline is
 * read.
 */
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogDateRowView.h"
#include "Orvane/features/eventlog/EventLogDetailTextView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogSingleColumnDetailView.h"
#include "Orvane/features/eventlog/EventLogTwoColumnDetailView.h"
#include "Orvane/features/eventlog/EventLogViewModel.h"
#include "examples/gallery/samples/host/SampleEventProvider.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"
#include "platform/core/text/OutsideText.h"
#include "platform/views/NSApplication.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

#include <chrono>

namespace orvane {
namespace {

using gallery::SampleEvent;
using gallery::SampleEventDelegate;
using gallery::SampleEventProvider;
using testing::ElementsAre;
using Severity = NotificationSeverity;

// In seconds, 86400, to be subtracted from a Date.
constexpr TimeInterval day = 24 * 3600;

// Without details an event can't be expanded, so a test that wants to open one has to pass at
// least one detail.
Ref<SampleEvent> event(std::string description, std::vector<Ref<SearchableTableItem>> details = {},
                       Severity severity = Severity::info, Date timestamp = Date::now(),
                       std::string category = "Network Firewall") {
    return make<SampleEvent>(
        SampleEvent::Contents{.severity = severity,
                              .category = {std::move(category), ProductFeatureIdentifiers::firewall},
                              .description = std::move(description),
                              .timestamp = timestamp,
                              .details = std::move(details)});
}

Ref<EventLogTextDetailItem> text(std::string title, std::string text) {
    return make<EventLogTextDetailItem>(std::move(title), std::move(text));
}

/// A detail of a kind that the event log doesn't know.
class StrangeDetail final : public Object, public SearchableTableItem {
public:
    bool matches(const std::string&) const override { return false; }
};

/// Makes the usual views until it is told not to.
class SwitchableFactory final : public EventLogDetailViewFactory {
public:
    // The switch is read at each call, so turning it off affects cells that are bound afterwards;
    // a cell already filled keeps its view until it is bound again.
    Ref<NSView> viewFor(const SearchableTableItem& item) override {
        return makesViews ? EventLogDetailViewFactory::viewFor(item) : nullptr;
    }

    bool makesViews = true;
};

class EventLogOutline : public HostTest {
protected:
    // The provider takes the delegate that the fixture holds at this moment. A test that replaces
    // delegate_ must do so before it calls this.
    Ref<EventsTopItem> top(const Ref<SampleEvent>& event) {
        return EventsTopItem::item(make<SampleEventProvider>(event, delegate_));
    }

    // Replaces the content of the outline with a new model over these items. The outline itself
    // stays the same object through a test, which is what lets a row or cell turn up again with
    // other content.
    void showLog(std::vector<Ref<EventsTopItem>> events) {
        model_ = make<EventLogViewModel>(std::move(events));
        outline_->setup(model_, model_, EventLogViewHeights::category, nullptr);
        // The outline goes into the window on the first call; later calls just give it another
        // model.
        if (!isShown_)
            show(outline_, {800, 600});
        isShown_ = true;
        settle();
    }

    NSOutlineView& outline() { return *outline_->outlineView(); }
    template <class View = EventLogGenericRowView>
    Ref<View> rowAt(int row) {
        // The index counts the rows as they stand now, date rows and opened details included, so
        // it shifts when an event above opens. The cast gives null for a row of another kind,
        // which lets tests check the kind as well.
        return Ref<NSView>(outline().viewAtRow(row)).as<View>();
    }
    // Tells the number and the kinds of rows at once: a date row is 48 high, an event or a detail
    // 40.
    std::vector<CGFloat> rowHeights() {
        std::vector<CGFloat> heights;
        heights.reserve(static_cast<std::size_t>(outline().numberOfRows()));
        for (int row = 0; row < outline().numberOfRows(); ++row)
            heights.push_back(outline().rectOfRow(row).height());
        return heights;
    }
    static NSColor background(ORVMultiColumnTableRowView& row) {
        return row.backgroundView()->layer()->backgroundColor();
    }

    // Made before the test body runs, with the sample views for details. The test of a factory
    // without views puts another delegate in its place.
    Ref<SampleEventDelegate> delegate_ = make<SampleEventDelegate>(
        reporting(), std::make_shared<gallery::SampleDetailViewFactory>(), EventLogGenericRowView::columnDescriptors());
    Ref<EventLogViewModel> model_;
    Ref<ORVOutlineView> outline_ = make<ORVOutlineView>(false);
    bool isShown_ = false;
};

TEST_F(EventLogOutline, DaysAndEventsShowAtTheirHeightsAndAnEventOpensToItsDetails) {
    // The expected 8:30 further down is this hour taken from the tests' current time of 9:30. The
    // [h] tags mark a highlight and must be gone from the text that the row shows.
    const auto threat =
        event("[h]Trojan.Agent[/h] was moved to quarantine",
              {text("Threat:", "Trojan.Agent"), text("File:", "keygen.app")}, Severity::critical, Date::now() - 3600);
    const auto update = event("Definitions updated", {}, Severity::info, Date::now() - day);
    showLog({EventsTopItem::header(Date::now()), top(threat), EventsTopItem::header(Date::now() - day), top(update)});

    EXPECT_THAT(rowHeights(), ElementsAre(48, 40, 48, 40));
    EXPECT_EQ(rowAt<EventLogDateRowView>(0)->title(), "Today");
    EXPECT_EQ(rowAt<EventLogDateRowView>(2)->title(), "Yesterday");
    const auto threatRow = rowAt(1);
    EXPECT_EQ(threatRow->subtitle()->stringValue(), "Trojan.Agent was moved to quarantine");
    EXPECT_EQ(threatRow->category()->stringValue(), "Network Firewall");
    // The character before AM is a narrow no-break space, U+202F; an ordinary space here would
    // make the comparison fail.
    EXPECT_EQ(threatRow->timestamp()->stringValue(), "8:30\u202fAM");
    EXPECT_FALSE(threatRow->expandButton()->isHidden());
    EXPECT_TRUE(rowAt(3)->expandButton()->isHidden());
    EXPECT_EQ(background(*threatRow), brx::background());

    click(*threatRow);
    EXPECT_TRUE(threat->expanded()->value());
    // Taking the lines also removes them, so the check after the collapse finds just the line of
    // that second click.
    EXPECT_THAT(takeReportLines(), ElementsAre("click expand in firewall"));
    // The two details come in as rows 2 and 3 and push yesterday's date row from 2 to 4.
    EXPECT_THAT(rowHeights(), ElementsAre(48, 40, 40, 40, 48, 40));
    EXPECT_EQ(rowAt<EventLogSingleColumnDetailView>(2)->leftColumn()->subviews().size(), 1u);
    EXPECT_EQ(background(*threatRow), brx::surface());
    EXPECT_EQ(threatRow->expandButton()->accessibilityIdentifier(), "collapse");
    // Row 3 is the threat's second detail, and the model traces it back to the event it belongs
    // to. That event is at index 1, since today's header takes index 0.
    EXPECT_EQ(model_->model(outline().itemAtRow(3)), model_->events()[1]->model());
    // A new detail with the same texts as a shown one is unknown to the model: items are told
    // apart by object and not by content.
    EXPECT_FALSE(model_->model(text("Threat:", "Trojan.Agent")));

    click(*threatRow->expandButton());
    EXPECT_FALSE(threat->expanded()->value());
    EXPECT_THAT(rowHeights(), ElementsAre(48, 40, 48, 40));
    EXPECT_EQ(background(*threatRow), brx::background());
    EXPECT_THAT(takeReportLines(), ElementsAre("click collapse in firewall"));
}

TEST_F(EventLogOutline, TheEventsOwnStateOpensAndClosesItsRowsAlsoAfterTheRowIsMadeAgain) {
    const auto scan = event("Scan finished", {text("Files:", "120")});
    showLog({top(scan)});
    // The state is changed directly and not by a press. The row has to follow it, and nothing may
    // be reported, which the last check of the test confirms.
    scan->expanded()->assign(true);
    settle();
    EXPECT_EQ(outline().numberOfRows(), 2);
    EXPECT_EQ(rowAt(0)->expandButton()->accessibilityIdentifier(), "collapse");

    // A new model, as a search makes, opens the event again as soon as its row is bound.
    showLog({top(scan)});
    EXPECT_EQ(outline().numberOfRows(), 2);
    scan->expanded()->assign(false);
    settle();
    EXPECT_EQ(outline().numberOfRows(), 1);
    EXPECT_TRUE(takeReportLines().empty());
}

TEST_F(EventLogOutline, TheKeyboardReachesTheRowAndOpensTheEvent) {
    const auto scan = event("Scan finished", {text("Files:", "120")});
    showLog({top(scan)});
    // Tab moves the focus to the row and space presses it, with no help from the pointer.
    press(NSEvent::Key::tab);
    press(NSEvent::Key::space);
    EXPECT_TRUE(scan->expanded()->value());
    EXPECT_EQ(outline().numberOfRows(), 2);
}

TEST_F(EventLogOutline, TheArrowTowardsTheEndOfTheLineOpensTheEventAndTheOtherClosesItInEitherDirection) {
    using enum NSEvent::Key;
    for (const auto direction :
         {NSUserInterfaceLayoutDirection::leftToRight, NSUserInterfaceLayoutDirection::rightToLeft}) {
        const bool isMirrored = direction == NSUserInterfaceLayoutDirection::rightToLeft;
        SCOPED_TRACE(isMirrored ? "right to left" : "left to right");
        NSApplication::shared().setUserInterfaceLayoutDirection(direction);
        const auto scan = event("Scan finished", {text("Files:", "120")});
        showLog({top(scan)});
        // Takes the focus away from what the former round left focused, so that tab reaches the
        // new row in the same way in both rounds.
        window().makeFirstResponder(nullptr);
        press(tab);
        const auto opening = isMirrored ? leftArrow : rightArrow, closing = isMirrored ? rightArrow : leftArrow;
        // Each direction gets four presses: closing a closed event and opening an open one must
        // change nothing. Just the second and the fourth press have an effect, hence the two
        // report lines below.
        for (const auto& [key, isOpen] :
             {std::pair(closing, false), {opening, true}, {opening, true}, {closing, false}}) {
            press(key);
            EXPECT_EQ(scan->expanded()->value(), isOpen) << (key == leftArrow ? "Left" : "Right");
            EXPECT_EQ(outline().numberOfRows(), isOpen ? 2 : 1);
        }
        EXPECT_THAT(takeReportLines(), ElementsAre("click expand in firewall", "click collapse in firewall"));
    }
    // The direction is shared by the whole application, so it is put back for the tests that
    // follow.
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::leftToRight);
}

TEST_F(EventLogOutline, TheMoreButtonReportsItsClickAndThenOpensTheEventsMenu) {
    const auto scan = event("Scan finished", {text("Files:", "120")});
    showLog({top(scan)});
    const auto row = rowAt(0);
    // The button is hidden until the pointer is over the row, so the hover has to come before the
    // button is checked and clicked.
    hover(*row);
    ASSERT_FALSE(row->moreButton()->isHiddenOrHasHiddenAncestor());
    const auto heard = heardElement("More options");
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->hasPopUp);
    click(*row->moreButton());
    EXPECT_THAT(takeReportLines(), ElementsAre("click more in firewall"));
    ASSERT_EQ(window().attachedWindows().size(), 1u);
    // The pointer goes to the menu; the button that opened it stays, and the menu with it.
    movePointerAway();
    EXPECT_FALSE(row->moreButton()->isHiddenOrHasHiddenAncestor());
    ASSERT_EQ(window().attachedWindows().size(), 1u);

    // Choosing the entry does four things that are checked in turn: it is reported, the event
    // learns what was chosen, the event opens, and the menu's window goes away.
    click(*findNamed(window().attachedWindows().front()->frameView(), "Show details"));
    EXPECT_THAT(takeReportLines(), ElementsAre("select Show details.option"));
    EXPECT_EQ(scan->chosen(), "Show details");
    EXPECT_TRUE(scan->expanded()->value());
    EXPECT_TRUE(window().attachedWindows().empty());
    // With the menu closed nothing holds the button any longer, so this time it hides when the
    // pointer leaves.
    movePointerAway();
    EXPECT_TRUE(rowAt(0)->moreButton()->isHiddenOrHasHiddenAncestor());
}

TEST_F(EventLogOutline, TheBadgeShowsTheSeverity) {
    // Two severities have no state of the same name: neutral looks like success, and critical like
    // failure.
    const std::pair<Severity, BRXStatusView::State> cases[] = {
        {Severity::success, BRXStatusView::State::success}, {Severity::info, BRXStatusView::State::info},
        {Severity::neutral, BRXStatusView::State::success}, {Severity::attention, BRXStatusView::State::attention},
        {Severity::warning, BRXStatusView::State::warning}, {Severity::critical, BRXStatusView::State::failure},
    };
    std::vector<Ref<EventsTopItem>> events;
    for (const auto& [severity, state] : cases)
        events.push_back(top(event("Event", {}, severity)));
    showLog(events);
    // The log has no date rows, so the row index is also the index of the case.
    for (int row = 0; row < std::ssize(cases); ++row) {
        const auto badges = findAll<BRXStatusView>(*rowAt(row)->iconView()->superview());
        ASSERT_EQ(badges.size(), 1u);
        EXPECT_EQ(badges.front()->state(), cases[row].second) << row;
        EXPECT_EQ(badges.front()->frame().size, (CGSize{12, 12}));
    }
}

TEST_F(EventLogOutline, AReaderHearsWhatTheMarkTellsAndWhatAPressOfTheRowDoes) {
    const auto threat = event("Threat blocked", {text("File:", "invoice.pdf.exe")}, Severity::critical);
    showLog({top(threat), top(event("Definitions updated", {}, Severity::neutral)),
             top(event("Scan finished", {}, Severity::attention))});
    // A missing element also gives an empty string, but the expectation has failed by then, so it
    // can't pass for an element that has nothing to say.
    const auto heard = [&](std::string_view name) {
        const auto element = heardElement(name);
        EXPECT_TRUE(element) << name;
        return element ? element->description : "";
    };
    // The severity comes first and the action of a press second. An event without details has no
    // action, as with "Needs attention", and a neutral one without details leaves the description
    // empty.
    EXPECT_EQ(heard("Threat blocked"), "Critical. Expand");
    EXPECT_EQ(heard("Definitions updated"), "") << "neither a mark that tells more nor details to open";
    EXPECT_EQ(heard("Scan finished"), "Needs attention");
    click(*rowAt(0)->expandButton());
    settle();
    EXPECT_EQ(heard("Threat blocked"), "Critical. Collapse");
}

TEST_F(EventLogOutline, AReusedRowKeepsNothingOfItsFormerEvent) {
    const auto scan = event("Scan finished", {text("Files:", "120")}, Severity::success);
    const auto update = event("Definitions updated", {}, Severity::info);
    showLog({top(scan)});
    scan->expanded()->assign(true);
    settle();
    const auto row = rowAt(0);
    ASSERT_EQ(background(*row), brx::surface());

    // The same row, bound to an event that can't be expanded, before the first event's state reaches it.
    scan->expanded()->assign(false);
    showLog({top(update)});
    // The rest of the test means something only if the outline really used the same row again, so
    // a different one ends it here.
    ASSERT_EQ(rowAt(0), row);
    EXPECT_EQ(row->model(), update);
    EXPECT_TRUE(row->expandButton()->isHidden());
    // An event that can't be expanded has a clear background, unlike a closed one that can, whose
    // row shows brx::background().
    EXPECT_EQ(background(*row), NSColor::clear());
    click(*row);
    EXPECT_TRUE(takeReportLines().empty());
    EXPECT_EQ(findAll<BRXStatusView>(*row)[0]->state(), BRXStatusView::State::info);

    // A state that was on its way to the row for its former event doesn't reach it once it shows another.
    const auto other = event("Connection refused", {text("Port:", "5900")});
    showLog({top(scan)});
    scan->expanded()->assign(true);
    // Gives the row another event after the state has changed but before settle delivers the
    // change. The outline must then leave the former event closed, and the row must keep the
    // colour of a closed one.
    rowAt(0)->setData(outline(), other);
    settle();
    EXPECT_FALSE(outline().isItemExpanded(scan.as<Object>()));
    EXPECT_EQ(background(*rowAt(0)), brx::background());
}

TEST_F(EventLogOutline, DetailCellsAreReusedWithoutTheirFormerContent) {
    // One item fills both columns of a cell; the next has a null right half, which is allowed and
    // must leave that column empty.
    const auto both = make<EventLogTwoColumnsDetailItem>(text("Port:", "5900"), text("Protocol:", "TCP"));
    const auto leftOnly = make<EventLogTwoColumnsDetailItem>(text("Threats:", "0"), nullptr);
    const auto first = event("Connection refused", {both});
    const auto second = event("Scan finished", {leftOnly, make<StrangeDetail>()});
    // The event is opened before the log is shown, so its detail row is there as soon as showLog
    // returns.
    first->expanded()->assign(true);
    showLog({top(first)});
    const auto cell = rowAt<EventLogTwoColumnDetailView>(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rightColumn()->subviews().size(), 1u);

    first->expanded()->assign(false);
    second->expanded()->assign(true);
    showLog({top(second)});
    // Holding the first cell keeps its address taken, so equality proves reuse. Its right column
    // held the protocol before and has to be cleared, as the new item brings nothing to replace
    // it.
    ASSERT_EQ(rowAt<EventLogTwoColumnDetailView>(1), cell);
    EXPECT_EQ(findAll<EventLogDetailTextView>(*cell->leftColumn()).front()->headerLabel()->stringValue(), "Threats:");
    EXPECT_TRUE(cell->rightColumn()->subviews().empty());
    // A kind of detail that has no cell gets an empty one.
    const auto strange = rowAt<EventLogSingleColumnDetailView>(2);
    ASSERT_TRUE(strange);
    EXPECT_TRUE(strange->leftColumn()->subviews().empty());
}

TEST_F(EventLogOutline, ACellForWhichTheFactoryHasNoViewIsEmpty) {
    const auto factory = std::make_shared<SwitchableFactory>();
    // This comes before top(), because the provider made there is given the delegate of that
    // moment.
    delegate_ = make<SampleEventDelegate>(reporting(), factory, EventLogGenericRowView::columnDescriptors());
    const auto scan = event("Scan finished", {text("Files:", "120")});
    scan->expanded()->assign(true);
    showLog({top(scan)});
    const auto cell = rowAt<EventLogSingleColumnDetailView>(1);
    // The cell has to hold a view first; otherwise finding it empty later would not show that
    // anything was removed.
    ASSERT_EQ(cell->leftColumn()->subviews().size(), 1u);

    factory->makesViews = false;
    showLog({top(scan)});
    ASSERT_EQ(rowAt<EventLogSingleColumnDetailView>(1), cell);
    EXPECT_TRUE(cell->leftColumn()->subviews().empty());
}

TEST_F(EventLogOutline, ADetailThatIsAnEventIsAnEventRow) {
    const auto rule = event("Rule: refuse unknown connections", {text("Created:", "At setup")});
    const auto refused = event("Connection refused", {text("Port:", "5900"), rule});
    refused->expanded()->assign(true);
    showLog({top(refused)});
    // The opened event, its port, and the rule: a detail that is itself an event gets a row like
    // those at the top level, and clicking it adds its own detail as a fourth row.
    EXPECT_THAT(rowHeights(), ElementsAre(40, 40, 40));
    const auto ruleRow = rowAt(2);
    ASSERT_TRUE(ruleRow);
    EXPECT_EQ(ruleRow->model(), rule);
    click(*ruleRow);
    EXPECT_THAT(rowHeights(), ElementsAre(40, 40, 40, 40));
}

TEST_F(EventLogOutline, ADescriptionFromOutsideShowsOnOneLineThatReordersNothingAroundIt) {
    using namespace std::string_literals;
    // An override that would reverse the text after it becomes U+FFFD, and control characters
    // become their visible pictures, as a line feed becomes U+240A. The embedding in the last case
    // is closed again, so it stays, and the right-to-left text is wrapped in an isolate, U+2068 to
    // U+2069. The s suffix keeps the text after the NUL, where a plain literal would end.
    const struct {
        std::string description, shown;
    } cases[] = {
        {"invoice\u202Efdp.exe", "invoice\uFFFDfdp.exe"},
        {"[h]a\nb\nc\nd[/h] was blocked", "a\u240Ab\u240Ac\u240Ad was blocked"},
        {"nul\0 bell\a escape\x1b[2J"s, "nul\u2400 bell\u2407 escape\u241B[2J"},
        {"\u05E7\u05D5\u05D1\u05E5 \u202Bx\u202C", "\u2068\u05E7\u05D5\u05D1\u05E5 \u202Bx\u202C\u2069"},
    };
    std::vector<Ref<EventsTopItem>> events;
    for (const auto& [description, shown] : cases)
        events.push_back(top(event(description, {}, Severity::info, Date::now() - 60, "Tag\u202E\n")));
    showLog(events);
    ASSERT_EQ(outline().numberOfRows(), std::ssize(cases));
    for (int index = 0; index < std::ssize(cases); ++index) {
        const auto row = rowAt(index);
        EXPECT_EQ(row->subtitle()->stringValue(), cases[index].shown);
        EXPECT_EQ(row->accessibilityLabel(), cases[index].shown);
        EXPECT_EQ(row->category()->stringValue(), "Tag\uFFFD\u240A");
        // One line, within its own row.
        EXPECT_EQ(outline().rectOfRow(index).height(), 40);
        // Both rectangles are converted to the same target, since their own coordinate systems
        // could not be compared.
        const CGRect subtitle = row->subtitle()->convertTo(row->subtitle()->bounds(), nullptr);
        const CGRect shownRow = row->convertTo(row->bounds(), nullptr);
        EXPECT_LE(subtitle.height(), 24) << cases[index].shown;
        EXPECT_TRUE(shownRow.contains(subtitle)) << cases[index].shown;
    }
}

TEST_F(EventLogOutline, AHugeDescriptionShowsWhatFitsAtOnceAndTheSearchStillSeesAllOfIt) {
    // Ten megabytes, and a detail of as much, with a word at their ends that only the search sees.
    std::string huge;
    huge.resize(10'000'000, 'x');
    // Spaces at 7, 16, 25 and so on leave seven letters before the first and eight between the
    // others, which gives the "xxxxxxx xxxxxxxx x" expected below.
    for (std::size_t space = 7; space < huge.size(); space += 9)
        huge[space] = ' ';
    huge += " needle";
    const auto big = event(huge, {text("Reason:", huge)});
    const auto start = std::chrono::steady_clock::now();
    showLog({top(big)});
    click(*rowAt(0));
    ASSERT_EQ(outline().numberOfRows(), 2);
    const auto detail = findAll<EventLogDetailTextView>(*rowAt<EventLogSingleColumnDetailView>(1));
    ASSERT_EQ(detail.size(), 1u);
    // Generous even for the sanitizers: showing it all took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // What is laid out is bounded, whatever the length: a line's worth in the row, a longer prefix in the detail.
    const std::string shown = rowAt(0)->subtitle()->stringValue();
    // size() counts bytes, and the ellipsis alone takes three in UTF-8, so the bound is looser
    // than the limit itself.
    EXPECT_LE(shown.size(), 2 * outsideText::lineLimit);
    EXPECT_TRUE(shown.starts_with("xxxxxxx xxxxxxxx x"));
    EXPECT_TRUE(shown.ends_with("\u2026"));
    const std::string detailShown = detail.front()->detailLabel()->stringValue();
    EXPECT_LE(detailShown.size(), 2 * outsideText::detailLimit);
    EXPECT_TRUE(detailShown.ends_with("\u2026"));
    EXPECT_LE(rowAt(0)->accessibilityLabel().size(), 2 * outsideText::lineLimit);

    EXPECT_TRUE(big->matches("needle"));
    // A failed search has to go through the whole description and the whole detail before it can
    // say no.
    EXPECT_FALSE(big->matches("needles"));
}

TEST_F(EventLogOutline, AnEmptyLogAndADateRowHaveNothingToShow) {
    showLog({});
    EXPECT_FALSE(model_->hasAnyItems());
    EXPECT_EQ(outline().numberOfRows(), 0);

    const auto header = EventsTopItem::header(Date::now() - 9 * day);
    showLog({header});
    EXPECT_FALSE(model_->isItemExpandable(outline(), header));
    EXPECT_EQ(model_->numberOfChildren(outline(), header), 0);
    // Nine days back is too far for a word such as "Yesterday", so the date is written out; it
    // puts the tests' current day at 3/16/26.
    EXPECT_EQ(rowAt<EventLogDateRowView>(0)->title(), "3/7/26");
}

} // namespace
} // namespace orvane

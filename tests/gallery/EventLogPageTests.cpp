/*
 * Uses the event log page with its 50,000 sample events: searching, loading that fails or takes
 * long, and what a screen reader hears in the table. The set-up finds the log's outline once, and
 * the tests then count its rows and read the status and count lines around it. The search and the
 * slow load finish only as the tests advance the time, so each check holds for the moment at which
 * it stands.
 */
#include "Orvane/controls/status/RVOActivityStackView.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "examples/gallery/samples/host/SampleEventStore.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "platform/core/text/StringFormat.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane::gallery {
namespace {

using testing::HasSubstr;

/// The gallery's event log of 50,000 sample events, as a person uses it.
class EventLogPage : public HostTest {
protected:
    void SetUp() override {
        // Tall enough for the store's buttons under the log.
        root_ = show(findPage("features/event-log")->make(), {880, 960}).contentView();
        settle();
        // The log has to be the first outline on the page, as the others would be passed over.
        outline_ = findAll<ORVOutlineView>(*root_).front()->outlineView();
    }

    NSView& root() { return *root_; }
    NSOutlineView& outline() { return *outline_; }
    std::string status() { return findAll<RVOActivityStackView>(root()).front()->statusText()->stringValue(); }
    // The outline also has rows for the days' headings, whose items don't cast to an event. Each
    // successful cast adds 1, so a heading with two events under it counts as 2, not 3.
    int eventRows() {
        int events = 0;
        for (int row = 0; row < outline().numberOfRows(); ++row)
            events += outline().itemAtRow(row).as<EventLogItemProtocol>() != nullptr;
        return events;
    }
    /// What the line beside the search field says.
    std::string count() {
        // The line is known by its ending, so it is found whatever number the search has left in
        // front.
        for (const auto& field : findAll<NSTextField>(root())) {
            if (field->stringValue().ends_with(" of 50,000 events"))
                return field->stringValue();
        }
        return {};
    }
    std::vector<Ref<EventLogGenericRowView>> shownRows() { return findAll<EventLogGenericRowView>(outline()); }

private:
    NSView* root_ = nullptr;
    Ref<NSOutlineView> outline_;
};

TEST_F(EventLogPage, SearchesAsYouType) {
    EXPECT_EQ(status(), "Read 50,000 events.");
    EXPECT_EQ(eventRows(), 50000);
    EXPECT_EQ(count(), "50,000 of 50,000 events");

    click(*findNamed(root(), "Search the event log"));
    type("keyd");
    EXPECT_EQ(eventRows(), 50000); // Typing on, the log waits.
    // Long enough after the last key for the waiting search to run.
    advance(0.2);
    const int afterFour = eventRows();
    EXPECT_GT(afterFour, 0);
    EXPECT_LT(afterFour, 50000);
    type("nap");
    advance(0.2);
    EXPECT_EQ(eventRows(), afterFour); // Only one threat's name has these letters.
    for (const auto& row : shownRows()) {
        // A hidden row isn't part of the result, so its text may say anything.
        if (!row->isHiddenOrHasHiddenAncestor()) {
            EXPECT_THAT(row->subtitle()->stringValue(), HasSubstr("Keydnap"));
        }
    }
    // Accents and capitals don't count.
    for (int letter = 0; letter < 7; ++letter)
        press(NSEvent::Key::backspace);
    // The field is empty again: "keyd" and "nap" made 4 + 3 = 7 letters, and seven were deleted.
    type("CAFE MENU");
    advance(0.2);
    EXPECT_GT(eventRows(), 0);
    // The number is formatted as on the page, with its grouping, and must agree with the rows
    // counted.
    EXPECT_EQ(count(), localizedDecimal(eventRows()) + " of 50,000 events");
}

TEST_F(EventLogPage, AFailingStoreSaysSoAndASlowOneKeepsThePersonWaiting) {
    click(*findNamed(root(), "Fail to load"));
    EXPECT_EQ(status(), "The event log could not be read.");
    EXPECT_EQ(outline().numberOfRows(), 0);

    click(*findNamed(root(), "Load slowly"));
    EXPECT_EQ(status(), "Reading the event log...");
    // Half a second before the delay is over nothing may have arrived; the next half second
    // completes it exactly.
    advance(SampleEventStore::slowDelay - 0.5);
    EXPECT_EQ(outline().numberOfRows(), 0);
    advance(0.5);
    EXPECT_EQ(status(), "Read 50,000 events.");
    EXPECT_EQ(eventRows(), 50000);
}

TEST_F(EventLogPage, AReaderFindsTheEventsRowStateInTheCellWhereTheKeyboardIs) {
    window().makeFirstResponder(&outline());
    press(NSEvent::Key::downArrow); // From the day's heading to its first event.
    auto focus = heardFocus();
    ASSERT_TRUE(focus && focus->cell);
    EXPECT_EQ(focus->parentName, "Events");
    EXPECT_EQ(std::pair(focus->cell->row, focus->cell->column), std::pair(1, 0));
    // False says that the row is closed but can be opened, while no value at all says that there
    // is nothing to open.
    EXPECT_EQ(focus->isExpanded, false);
    EXPECT_EQ(heardCell("Events", 1, 1)->isExpanded, std::nullopt); // The row's state is told once, where it is.

    // Opens the event without moving the focus: the same row is heard again, now as expanded.
    press(NSEvent::Key::rightArrow);
    focus = heardFocus();
    ASSERT_TRUE(focus && focus->cell);
    EXPECT_EQ(focus->cell->row, 1);
    EXPECT_EQ(focus->isExpanded, true);
    EXPECT_EQ(heardCell("Events", 0, 0)->isExpanded, std::nullopt); // A day's heading opens nothing.
}

} // namespace
} // namespace orvane::gallery

/*
 * Drives the close-applications sheet as a user does, with clicks, keys and a clock that the tests
 * advance. The fixture presents the sheet on a window and gives it a sample terminator, whose
 * outcome a test sets before the work starts. Results are read in three places: the terminator's
 * recorded calls and cancellations, the sheet's notTerminatedApps(), and `ended`, which the
 * completion handler fills. Here code 0 follows Cancel, and code 1 follows a confirmation that
 * leaves no chosen app to close.
 */
#include "Orvane/features/apps/ORVCloseAppsSheet.h"
#include "Orvane/features/apps/ORVCloseAppsSheetCellView.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleTerminator.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using gallery::SampleApp;
using gallery::SampleOutcome;
using gallery::SampleTerminator;

// Takes the name first, while SampleApp takes the bundle name first, so the two change places
// here.
Ref<AppToTerminate> app(std::optional<std::string> name, std::optional<std::string> bundleName = std::nullopt) {
    return make<SampleApp>(std::move(bundleName), std::move(name));
}

std::vector<std::string> names(const AppsToTerminate& apps) {
    std::vector<std::string> names;
    for (const auto& app : apps)
        names.push_back(app->localizedName().value_or(app->bundleName().value_or("")));
    return names;
}

/// A close-applications sheet on a window, with the code it ended with.
class CloseAppsSheet : public HostTest {
protected:
    CloseAppsSheet() {
        // The presenter gets its view and its window before any test presents a sheet on it.
        presenter_->setView(views::make());
        show(presenter_, {900, 800});
    }
    /// A sheet still on show ends as the window goes, and tells members that must still be there.
    ~CloseAppsSheet() override { closeWindow(); }

    Ref<ORVCloseAppsSheet> present(const AppsToTerminate& apps) {
        auto sheet = make<ORVCloseAppsSheet>(reporting().forSheet("closeApps"));
        sheet->setData("Close these apps?", "They have to be closed before the update can be installed.", apps,
                       terminator);
        brxPresentAsSheet(*presenter_, sheet, [this](ModalResponse code) { ended = code; });
        // Lets the presentation finish and then drops whatever it reported, so a test that reads
        // the reports sees only those of its own clicks.
        settle();
        takeReports();
        return sheet;
    }

    // Asks the table for its views at each call. The list of rows changes after a try at closing,
    // so a test calls this again rather than keep an old result. It relies on every row's view
    // being an ORVCloseAppsSheetCellView.
    static std::vector<Ref<ORVCloseAppsSheetCellView>> rows(ORVCloseAppsSheet& sheet) {
        NSTableView& table = *sheet.sheetView().tableView()->tableView();
        std::vector<Ref<ORVCloseAppsSheetCellView>> rows;
        rows.reserve(static_cast<std::size_t>(table.numberOfRows()));
        for (int row = 0; row < table.numberOfRows(); ++row)
            rows.emplace_back(dynamic_cast<ORVCloseAppsSheetCellView*>(table.viewAtRow(row)));
        return rows;
    }

    /// Each row's name, with a tick where it is chosen.
    static std::vector<std::string> shownRows(ORVCloseAppsSheet& sheet) {
        std::vector<std::string> shown;
        for (const auto& row : rows(sheet)) {
            // Both prefixes are two characters wide. Only the `on` state gets a tick; any other
            // state reads as not chosen.
            shown.push_back((row->selectionState() == NSControlStateValue::on ? "✓ " : "  ") +
                            row->columnView(RVOTableColumnTag::name)->labelView()->stringValue());
        }
        return shown;
    }

    Ref<SampleTerminator> terminator = make<SampleTerminator>();
    // Empty while the sheet is on show. EXPECT_FALSE(ended) therefore asks whether it is still
    // open, and does not match code 0, which is a value like any other.
    std::optional<ModalResponse> ended;

private:
    Ref<NSViewController> presenter_ = make<NSViewController>();
};

TEST_F(CloseAppsSheet, AnAppsNameFromOutsideShowsOnOneLineAndReordersNothingAroundIt) {
    // The first name holds a right-to-left override, which would draw "fdp.exe" as "exe.pdf"; it
    // is replaced by U+FFFD. The line feed and the bell become their visible symbols, U+240A and
    // U+2407. The Hebrew name keeps its letters but is wrapped in the isolates U+2068 and U+2069,
    // so its direction cannot affect the text beside it.
    const auto sheet = present({app("Viewer\u202Efdp.exe"), app("Two\nlines\a"), app("\u05E2\u05D5\u05E8\u05DA")});
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"✓ Two\u240Alines\u2407", "✓ Viewer\uFFFDfdp.exe",
                                                           "✓ \u2068\u05E2\u05D5\u05E8\u05DA\u2069"}));
    EXPECT_EQ(rows(*sheet).front()->accessibilityLabel(), "Two\u240Alines\u2407");
}

TEST_F(CloseAppsSheet, ListsTheAppsByNameAllTicked) {
    const auto sheet =
        present({app("beta"), app("alpha 10"), app("Alpha"), app(std::nullopt, "alpha 2"), app(std::nullopt)});
    // Sorting ignores case and compares digits as numbers: "alpha 2" comes before "alpha 10",
    // which a comparison by character would turn round. An app with only a bundle name is sorted
    // by it, and one with neither name has an empty text and comes first.
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"✓ ", "✓ Alpha", "✓ alpha 2", "✓ alpha 10", "✓ beta"}));
    EXPECT_EQ(sheet->view()->frame().width(), 600);
    EXPECT_EQ(sheet->view()->accessibilityIdentifier(), "sample");
    EXPECT_EQ(sheet->sheetView().titleLabel()->stringValue(), "Close these apps?");
    EXPECT_EQ(sheet->sheetView().confirmButton()->title(), "CLOSE APPS");
    EXPECT_EQ(sheet->sheetView().cancelButton()->title(), "CANCEL");
    EXPECT_TRUE(rows(*sheet)[1]->separatorHidden());
    EXPECT_EQ(rows(*sheet)[1]->frame().height(), 48);
}

TEST_F(CloseAppsSheet, CancelOrNothingChosenEndsWithoutTheHost) {
    const auto first = present({app("Mail"), app("Notes")});
    click(*first->sheetView().cancelButton());
    EXPECT_EQ(ended, 0);
    // After Cancel the list is empty although neither app was closed, so it tells something only
    // together with the code.
    EXPECT_TRUE(first->notTerminatedApps().empty());

    const auto second = present({app("Mail"), app("Notes")});
    // The rows start ticked, so one click on each clears them all.
    for (const auto& row : rows(*second))
        click(*row);
    EXPECT_EQ(shownRows(*second), (std::vector<std::string>{"  Mail", "  Notes"}));
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"click selectItem.checkBox in sheet.closeApps.tbl.apps",
                                                           "click selectItem.checkBox in sheet.closeApps.tbl.apps"}));
    // With no row ticked, the confirmation ends the sheet at once with code 1. The terminator is
    // never called, and both apps are listed as not terminated.
    click(*second->sheetView().confirmButton());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(terminator->calls.empty());
    EXPECT_EQ(names(second->notTerminatedApps()), (std::vector<std::string>{"Mail", "Notes"}));
}

TEST_F(CloseAppsSheet, ClosesTheChosenAppsAndEndsWhenNoneIsLeft) {
    const auto sheet = present({app("Notes"), app("Mail"), app("Books")});
    // The rows are sorted, not in the order given: Books, Mail, Notes, so index 1 is Mail.
    click(*rows(*sheet)[1]); // Mail stays open
    takeReports();
    ORVCloseAppSheetView& view = sheet->sheetView();
    click(*view.confirmButton());
    ASSERT_EQ(terminator->calls.size(), 1u);
    EXPECT_EQ(names(terminator->calls[0]), (std::vector<std::string>{"Books", "Notes"}));
    // The number counts the chosen apps, 2 here, not the 3 that are listed.
    EXPECT_EQ(view.confirmButton()->title(), "CLOSING 2 APPS...");
    EXPECT_TRUE(view.confirmButton()->views().front().as<BRXCircularProgressView>());
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    EXPECT_FALSE(view.tableView()->tableView()->isEnabled());
    // While the apps are closing, this one button changes its title and its identifier. The
    // identifier is also what a click on it is reported by, "stop" instead of "cancel".
    EXPECT_EQ(view.cancelButton()->title(), "Stop");
    EXPECT_EQ(view.cancelButton()->accessibilityIdentifier(), "stop");
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"click confirm in sheet.closeApps"}));

    // Allows one delay for each of the two chosen apps.
    advance(2 * SampleTerminator::delay);
    EXPECT_EQ(ended, 1);
    // Code 1 does not mean that every listed app was closed: an app the user left unticked is
    // still named here.
    EXPECT_EQ(names(sheet->notTerminatedApps()), (std::vector<std::string>{"Mail"}));
    EXPECT_EQ(view.cancelButton()->accessibilityIdentifier(), "cancel");
}

TEST_F(CloseAppsSheet, AppsStillRunningComeBackUntickedForAnotherTry) {
    terminator->outcome = SampleOutcome::fail;
    const auto stubborn = make<SampleApp>(std::nullopt, "Photos");
    stubborn->refusesToClose = true;
    const auto sheet = present({app("Mail"), stubborn, app("Books")});
    click(*rows(*sheet)[1]); // Mail stays open
    click(*sheet->sheetView().confirmButton());
    advance(2 * SampleTerminator::delay);
    EXPECT_FALSE(ended);
    // Books was closed and has left the list. Photos was chosen but comes back unticked, so a new
    // confirmation does not try it again unless the user ticks it.
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"  Mail", "  Photos"}));
    ORVCloseAppSheetView& view = sheet->sheetView();
    EXPECT_EQ(view.confirmButton()->title(), "CLOSE APPS");
    EXPECT_FALSE(view.confirmButton()->views().front().as<BRXCircularProgressView>());
    EXPECT_TRUE(view.confirmButton()->isEnabled());
    EXPECT_TRUE(view.tableView()->tableView()->isEnabled());
    EXPECT_EQ(view.cancelButton()->title(), "Cancel");

    // The second try closes Photos; Mail was never chosen.
    terminator->outcome = SampleOutcome::succeed;
    // Index 1 was Mail before the first try and is Photos now, because Books has gone. The app
    // still has refusesToClose set; the changed outcome of the terminator is what lets this try
    // succeed.
    click(*rows(*sheet)[1]);
    click(*view.confirmButton());
    EXPECT_EQ(names(terminator->calls.back()), (std::vector<std::string>{"Photos"}));
    advance(SampleTerminator::delay);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(names(sheet->notTerminatedApps()), (std::vector<std::string>{"Mail"}));
}

TEST_F(CloseAppsSheet, StopAsksTheHostToStopAndWaitsForItsAnswer) {
    terminator->outcome = SampleOutcome::beSlow;
    const auto sheet = present({app("Mail"), app("Notes"), app("Books")});
    click(*sheet->sheetView().confirmButton());
    // One slow delay is enough for the first app only; Mail and Notes are still waiting when Stop
    // is clicked.
    advance(SampleTerminator::slowDelay); // Books is closed
    click(*sheet->sheetView().cancelButton());
    EXPECT_EQ(terminator->cancellations, 1);
    EXPECT_EQ(takeReportLines(),
              (std::vector<std::string>{"click confirm in sheet.closeApps", "click stop in sheet.closeApps"}));
    EXPECT_FALSE(ended) << "Stop does not end the sheet";
    // The terminator's answer arrives here. Only then do the remaining apps come back unticked and
    // the button act as Cancel again, so the next click ends the sheet with 0.
    settle();
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"  Mail", "  Notes"}));
    click(*sheet->sheetView().cancelButton());
    EXPECT_EQ(ended, 0);
}

TEST_F(CloseAppsSheet, TheKeyboardTicksAndCloses) {
    const auto sheet = present({app("Mail"), app("Notes")});
    NSWindow& window = *sheet->view()->window();
    // Keys go to the first responder, so the row must have the focus before Space can untick it,
    // and the button before Return can press it.
    window.makeFirstResponder(rows(*sheet)[0].get());
    press(NSEvent::Key::space);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"  Mail", "✓ Notes"}));
    window.makeFirstResponder(sheet->sheetView().confirmButton().get());
    press(NSEvent::Key::return_);
    EXPECT_EQ(names(terminator->calls.at(0)), (std::vector<std::string>{"Notes"}));
    advance(SampleTerminator::delay);
    EXPECT_EQ(ended, 1);
}

TEST_F(CloseAppsSheet, LettingGoOfTheSheetStopsItsWork) {
    terminator->outcome = SampleOutcome::beSlow;
    {
        const auto sheet = present({app("Mail")});
        click(*sheet->sheetView().confirmButton());
        // Closing the window lets go of the presented sheet, and the end of the block drops the
        // test's own reference. The terminator belongs to the fixture, so its count can still be
        // read afterwards.
        closeWindow();
    }
    settle();
    EXPECT_EQ(terminator->cancellations, 1);
}

} // namespace
} // namespace orvane

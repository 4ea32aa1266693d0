/*
 * Walks through the sample product in one window, first by clicks and then by the keyboard,
 * checking the route, the texts on show and the open sheet after each stage. The fixture starts on
 * the dashboard, and its helpers pair an input with enough run time for a slide or a sheet to
 * finish. Lookups differ in reach: root covers the window's content with the catalogue, screen()
 * the current screen with its Back button, page() the content inside that screen, and front() the
 * attached sheet. Key helpers follow whichever window has the keys, so the same calls work in
 * sheets and menus.
 */
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogItemProtocol.h"
#include "Orvane/features/networks/ORVTrustedNetworksTableCellView.h"
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "Orvane/screens/window/RVOTitleBarBackgroundController.h"
#include "examples/gallery/samples/host/SampleRoutes.h"
#include "examples/gallery/samples/host/SampleSignIn.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryScreen.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "platform/layers/animation/CATransition.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

namespace orvane::gallery {
namespace {

using testing::IsEmpty;

/// The gallery's window as it opens, on the dashboard of the sample product, used as a person would.
class ProductFlow : public HostTest {
protected:
    // The controller is built by its member initialiser before this body runs, so it can be shown
    // at once. The page is chosen after that, and a second passes so that tests begin with the
    // dashboard at rest.
    ProductFlow() {
        root = show(controller, GalleryController::windowSize).contentView();
        controller->showPage(homePage());
        advance(1);
    }
    /// A sheet still open ends with the window.
    ~ProductFlow() override { closeWindow(); }

    GalleryNavigator& navigator() { return controller->navigator(); }
    NSView& screen() { return *navigator().screen()->view(); }
    // The cast gives access to content(), so the screen in front has to be a GalleryScreen. The
    // Back button lies outside this view and is looked up in screen() instead.
    NSView& page() { return *navigator().screen().as<GalleryScreen>()->content()->view(); }
    // Needs an open sheet, so tests that aren't sure of one assert attachedSheet() before they
    // call this.
    NSView& front() { return *window().attachedSheet()->contentView(); }

    /// Clicks, after scrolling to it, and lets the swap that follows run to its end.
    void go(NSView& control) {
        // The order matters: scrolling moves the control, and settling brings the layout up to
        // date before the click is aimed at it.
        control.scrollToVisible(control.bounds());
        settle();
        click(control);
        advance(1);
    }
    void back() { go(*findNamed(screen(), "Back")); }

    // Works on a copy, byte by byte. The parameter is unsigned char because std::toupper is
    // undefined for negative values, which a plain char can hold for bytes outside ASCII.
    static std::string upper(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char each) { return std::toupper(each); });
        return text;
    }

    /// The button with the title, whatever its case on show.
    static Ref<BRXStackButton> button(NSView& in, const std::string& title) {
        for (const auto& each : findAll<BRXStackButton>(in)) {
            // Titles are compared in capitals on both sides, so "Cancel" also finds a button that
            // shows "CANCEL". Hidden buttons are passed over, since a button of the same title may
            // wait out of sight.
            if (upper(each->title()) == upper(title) && !each->isHiddenOrHasHiddenAncestor())
                return each;
        }
        // The failure is recorded without ending the test, and the caller gets null.
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }

    /// Tabs until the view with the name or title has the focus, in whichever window takes the keys.
    bool tabTo(std::string_view name) {
        return tabTo(
            [&](const NSView& view) {
                // The accessibility name matches in any case, as "Back" does, while an identifier
                // such as "kit/theme" has to match exactly.
                return upper(view.accessibilityName()) == upper(std::string(name)) ||
                       view.accessibilityIdentifier() == name;
            },
            name);
    }
    bool tabTo(const std::function<bool(const NSView&)>& isWanted, std::string_view description) {
        // The limit turns an unreachable view into a failure instead of an endless loop. Tab comes
        // before the check, so a view that already has the focus counts only once the focus has
        // gone round to it again.
        for (int step = 0; step < 300; ++step) {
            press(NSEvent::Key::tab);
            // The key window is asked for anew at each step, because a sheet or menu may have
            // taken the keys. A responder that isn't a view gives null and is passed over.
            if (const auto view = Ref(keyWindow(window()).firstResponder()).as<NSView>(); view && isWanted(*view))
                return true;
        }
        ADD_FAILURE() << "Tab doesn't reach " << description;
        return false;
    }
    /// Tabs to the control and presses Space, then lets what follows run to its end.
    void pressOn(std::string_view name) {
        // Without this return, Space would press whatever control the search happened to stop on.
        if (!tabTo(name))
            return;
        press(NSEvent::Key::space);
        advance(1);
    }
    /// Presses the place of the dashboard by keys, and tells whether its screen is on show.
    testing::AssertionResult reachByKeys(std::string_view place, std::string_view route) {
        // Takes the accessible name of the entry and compares the route afterwards. Returning an
        // AssertionResult lets ASSERT_TRUE stop the test and print the route that was reached
        // instead.
        pressOn(place);
        if (navigator().route() == route)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << place << " leads to " << navigator().route() << ", not " << route;
    }
    // Null when the first responder isn't a view, so compare it or be sure of the focus before
    // using it.
    NSView* focused() { return Ref(keyWindow(window()).firstResponder()).as<NSView>().get(); }

    bool pageShows(std::string_view text) {
        // The whole text has to match, and text in a sheet or in the catalogue doesn't count.
        return std::ranges::any_of(findAll<NSTextField>(page()),
                                   [&](const auto& field) { return field->stringValue() == text; });
    }

    Ref<GalleryController> controller = make<GalleryController>(LeftSidebarLayout::big, false);
    NSView* root = nullptr;
};

TEST_F(ProductFlow, TheWindowOpensOnTheDashboardWithTheCatalogueOneClickAway) {
    EXPECT_EQ(navigator().route(), homePage().name);
    EXPECT_TRUE(controller->sidebar().isHidden());
    EXPECT_EQ(placeIn(page(), *root).minX(), 0) << "the dashboard has the whole width";
    EXPECT_FALSE(findNamed(screen(), "Back"));

    // The button is looked up from the window's root, since it belongs to the window and not to
    // the screen that slides.
    click(*findNamed(*root, "catalogue"));
    advance(1);
    EXPECT_FALSE(controller->sidebar().isHidden());
    // The open catalogue pushes the page aside rather than covering it, so the page's left edge
    // equals the catalogue's width.
    EXPECT_EQ(placeIn(page(), *root).minX(), GallerySidebar::bigWidth);
    EXPECT_EQ(findNamed<PreferencesMenuItemView>(*root, homePage().name)->selectionState(),
              PreferencesMenuItemView::SelectionState::on);
    EXPECT_EQ(findNamed(*root, "catalogue")->accessibilityName(), "Hide catalogue");
    go(*findNamed(controller->sidebar(), "kit/theme"));
    EXPECT_EQ(navigator().route(), "kit/theme");

    click(*findNamed(*root, "catalogue"));
    advance(1);
    EXPECT_TRUE(controller->sidebar().isHidden());
    EXPECT_EQ(placeIn(page(), *root).minX(), 0);
    // Closing the catalogue must leave the history alone: Back still undoes the step to kit/theme.
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, EachPlaceOfTheDashboardSlidesInAndTheBackButtonLeadsHome) {
    // The dashboard's entry, and the heading of the screen that it opens.
    const struct {
        const char* route;
        const char* entry;
        const char* title;
    } places[] = {
        {sampleRoutes::schedules, "Scheduled scans", "Scheduled scans"},
        {sampleRoutes::eventLog, "Event log", "Event log"},
        {sampleRoutes::trustedNetworks, "Trusted networks", "Trusted networks"},
        {sampleRoutes::signIn, "Sign in", "Browser sign-in"},
        {sampleRoutes::preferences, "Preferences", "Preferences"},
    };
    for (const auto& [route, name, title] : places) {
        // A weak reference, taken before the click while the dashboard is still the current
        // screen, shows later whether anything kept it alive.
        const Weak<NSViewController> dashboard = navigator().screen();
        NSView& entry = *findNamed(screen(), std::string("place.") + route);
        EXPECT_EQ(entry.accessibilityName(), name) << route;
        click(entry);
        // Stops halfway through the slide, because the transition is on the layer only while it
        // runs. The rest of the time passes after its direction has been read.
        advance(GalleryNavigator::slideDuration / 2);
        const auto* slide = dynamic_cast<const CATransition*>(screen().layer()->animationForKey(kCATransition));
        ASSERT_TRUE(slide) << route;
        EXPECT_EQ(slide->subtype, CATransitionSubtype::fromRight) << route;
        advance(1);
        EXPECT_EQ(navigator().route(), route);
        EXPECT_EQ(navigator().screen().as<GalleryScreen>()->content()->title(), title);
        // Checked after the slide has ended, as the screen that leaves may be held until then.
        EXPECT_FALSE(dashboard) << route << ": the dashboard that left is released";

        back();
        EXPECT_EQ(navigator().route(), homePage().name) << route;
        EXPECT_THAT(navigator().history(), IsEmpty());
        EXPECT_FALSE(findNamed(screen(), "Back"));
    }
    // Takes the reports out of the host and leaves an empty list behind. Five places were visited
    // with one Back each, so five reports named "back" are due.
    const auto reports = std::exchange(controller->host()->reports(), {});
    EXPECT_EQ(std::ranges::count(reports, std::string("back"), &Report::identifier), std::size(places));
}

TEST_F(ProductFlow, EachScreenStandsUnderTheWindowsTitleStripWhichHoldsItsBackButton) {
    const CGFloat strip = RVOTitleBarBackgroundController::height;
    // The dashboard and the smart scan are screens of the product with headers of their own, whose titles stand as
    // far under the window's strip as under the strip of their own header in the product's window.
    const auto expectTitleUnderTheStrip = [&] {
        const auto headers = findAll<RVOScreenHeaderView>(page());
        // A fatal assertion here leaves the lambda alone, and the test goes on after the call.
        ASSERT_FALSE(headers.empty());
        EXPECT_EQ(placeIn(*headers.front()->titleStack(), *root).minY(), strip + ORVLayoutConstants::ScreenTopPadding);
    };
    expectTitleUnderTheStrip();
    go(*findNamed(screen(), "Smart scan"));
    advance(2);
    expectTitleUnderTheStrip();
    back();

    for (const char* route : {sampleRoutes::schedules, sampleRoutes::eventLog, sampleRoutes::trustedNetworks,
                              sampleRoutes::signIn, sampleRoutes::preferences, sampleRoutes::smartScan}) {
        SCOPED_TRACE(route);
        // Goes by route instead of by a click, which puts all the screens through the same steps.
        // The back() at the end of the pass returns to the dashboard before the next route.
        navigator().navigate({.route = route, .completionHandler = [](bool) {}});
        advance(1);
        EXPECT_EQ(placeIn(page(), *root).minY(), strip);
        const auto backButton = findNamed(screen(), "Back");
        ASSERT_TRUE(backButton);
        // The button is centred in the strip: were the strip 40 high, its middle would have to be
        // at 20.
        EXPECT_EQ(placeIn(*backButton, *root).midY(), strip / 2);
        back();
    }
    expectTitleUnderTheStrip();
}

TEST_F(ProductFlow, TheSettingsOfAFeatureLeadToWhereItIsSetUp) {
    // The same settings button serves whichever feature is chosen. Web Shield is the one at the
    // start, so the first press leads to the preferences, and after the VPN is chosen the same
    // button leads to the trusted networks.
    go(*findNamed(screen(), "preview.settings"));
    EXPECT_EQ(navigator().route(), sampleRoutes::preferences) << "Web Shield's, in the preferences";
    back();

    click(*findNamed(screen(), "feature.Vpn"));
    settle();
    ASSERT_TRUE(window().attachedSheet()) << "the VPN introduces itself first";
    // The sheet has to go before the settings behind it can be clicked.
    click(*button(front(), "Got it"));
    advance(1);
    go(*findNamed(screen(), "preview.settings"));
    EXPECT_EQ(navigator().route(), sampleRoutes::trustedNetworks) << "the VPN's, the networks that it trusts";
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, TheSmartScanRunsFromTheDashboardAndAsksBeforeItStops) {
    go(*findNamed(screen(), "Smart scan"));
    ASSERT_EQ(navigator().route(), sampleRoutes::smartScan);
    advance(2);
    EXPECT_TRUE(pageShows("Scanning…"));

    click(*button(page(), "Cancel"));
    ASSERT_TRUE(window().attachedSheet());
    click(*button(front(), "Keep scanning"));
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    // Long enough for the scan to reach its end, which shows that asking about a stop and
    // declining it doesn't end the scan.
    advance(15);
    EXPECT_TRUE(pageShows("Finished: 1,284 files checked, no threats"));

    // A finished scan can start afresh, and this second run is the one that gets stopped, so both
    // answers of the sheet are covered.
    click(*button(page(), "Scan again"));
    advance(2);
    EXPECT_TRUE(pageShows("Scanning…"));
    click(*button(page(), "Cancel"));
    click(*button(front(), "Stop scan"));
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    EXPECT_TRUE(pageShows("Stopped before the end"));

    back();
    EXPECT_EQ(navigator().route(), homePage().name);
    // The banner's call to scan leads there too, once it has loaded.
    advance(1.2);
    go(*findNamed(screen(), "bannerScan"));
    EXPECT_EQ(navigator().route(), sampleRoutes::smartScan);
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

// By the keyboard alone: Tab moves the focus, Space presses, Return and Escape answer sheets.

TEST_F(ProductFlow, TheSmartScanRunsAndStopsByKeys) {
    ASSERT_TRUE(reachByKeys("Smart scan", sampleRoutes::smartScan));
    advance(1);
    EXPECT_TRUE(pageShows("Scanning…"));

    pressOn("Cancel");
    ASSERT_TRUE(window().attachedSheet()) << "the scan asks before it stops";
    press(NSEvent::Key::escape);
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    EXPECT_TRUE(pageShows("Scanning…")) << "Escape keeps scanning";
    // The next step relies on this: it presses Space without any Tab, so Cancel has to have the
    // focus again.
    EXPECT_EQ(focused(), button(page(), "Cancel").get()) << "the focus is back on Cancel";

    press(NSEvent::Key::space);
    ASSERT_TRUE(window().attachedSheet());
    // The sheet has the keys now, so Tab moves among its own controls until it reaches the button.
    pressOn("Stop scan");
    EXPECT_FALSE(window().attachedSheet());
    EXPECT_TRUE(pageShows("Stopped before the end"));

    pressOn("Back");
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, TheEventLogIsSearchedAndARowOpenedByKeys) {
    ASSERT_TRUE(reachByKeys("Event log", sampleRoutes::eventLog));
    ASSERT_TRUE(tabTo("Search the event log"));
    // The typed text goes to the search field that Tab has just focused, and the list gets a
    // second to narrow down.
    type("keydnap");
    advance(1);
    NSOutlineView& log = *findAll<ORVOutlineView>(page()).front()->outlineView();
    ASSERT_GT(log.numberOfRows(), 0);
    // Focus may land on the outline itself or on a view inside it, and either will do for the
    // arrow keys.
    ASSERT_TRUE(tabTo([&](const NSView& view) { return &view == &log || view.isDescendantOf(log); }, "the log"));
    // Down to the first event, past the day's heading.
    const auto current = [&] { return log.itemAtRow(log.selectedRow().value_or(0)).as<EventLogItemProtocol>(); };
    // Stops at the first item that isn't a heading, after three presses at most. If row 0 is a
    // heading and is selected, one press reaches the event in row 1.
    for (int step = 0; step < 3 && (!current() || current()->isHeader()); ++step)
        press(NSEvent::Key::downArrow);
    const auto event = current();
    ASSERT_TRUE(event && !event->isHeader()) << "the arrows reach no event";
    press(NSEvent::Key::rightArrow);
    advance(1);
    EXPECT_TRUE(log.isItemExpanded(event.as<Object>())) << "Right opens the event's details";
    press(NSEvent::Key::leftArrow);
    advance(1);
    EXPECT_FALSE(log.isItemExpanded(event.as<Object>()));
    pressOn("Back");
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, AScheduleIsAddedAndANetworkTrustedByKeys) {
    ASSERT_TRUE(reachByKeys("Scheduled scans", sampleRoutes::schedules));
    pressOn("Show the sheet");
    ASSERT_TRUE(window().attachedSheet());
    // Another frequency from its menu, then Save by Return.
    pressOn("Frequency");
    // The open menu is a window of its own, so the key window must differ from the sheet.
    ASSERT_NE(&keyWindow(window()), window().attachedSheet()) << "the menu takes the keys";
    press(NSEvent::Key::downArrow);
    // Read before Return, while the focus is still on the menu's item. Once the menu closes, the
    // name of the choice can't be had from the focus.
    const std::string frequency = focused()->accessibilityName();
    press(NSEvent::Key::return_);
    advance(1);
    ASSERT_EQ(&keyWindow(window()), window().attachedSheet()) << "the menu has closed";
    // This second Return goes to the sheet. The assertion above makes sure that the menu doesn't
    // take it.
    press(NSEvent::Key::return_);
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    // Compares the start of the text, as more may follow the frequency.
    EXPECT_TRUE(
        std::ranges::any_of(findAll<NSTextField>(page()),
                            [&](const auto& field) { return field->stringValue().starts_with("Saved: " + frequency); }))
        << "the schedule is saved as " << frequency;
    pressOn("Back");

    ASSERT_TRUE(reachByKeys("Trusted networks", sampleRoutes::trustedNetworks));
    // The list of trusted networks in place, which is the page's one table.
    NSTableView& trusted = *findAll<NSTableView>(page()).at(0);
    pressOn("At the airport");
    // Counted after the airport has been chosen and before Trust, so the one row more comes from
    // trusting alone.
    const int before = trusted.numberOfRows();
    pressOn("Trust");
    advance(1);
    EXPECT_EQ(trusted.numberOfRows(), before + 1) << "the airport's network is trusted";
    // Brings the top of the list into view before the cells are read, since a table view may have
    // no view for rows out of sight.
    trusted.scrollRowToVisible(0);
    settle();
    std::vector<std::string> names;
    for (int row = 0; row < trusted.numberOfRows(); ++row) {
        // Rows without a cell of this type are skipped, a null view among them.
        if (const auto* cell = dynamic_cast<ORVTrustedNetworksTableCellView*>(trusted.viewAtRow(row)))
            names.push_back(cell->nameLabel()->stringValue());
    }
    EXPECT_THAT(names, testing::Contains("Airport Free WiFi"));
    pressOn("Back");
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, TheTrustedNetworksTableShowsWhereTheKeyboardEntersAndDownGoesOnFromThere) {
    ASSERT_TRUE(reachByKeys("Trusted networks", sampleRoutes::trustedNetworks));
    NSTableView& trusted = *findAll<NSTableView>(page()).at(0);
    // The predicate compares addresses, so a control inside the table or another view of the same
    // name doesn't count.
    ASSERT_TRUE(tabTo([&](const NSView& view) { return &view == &trusted; }, "the trusted networks"));
    advance(0.3);
    EXPECT_EQ(trusted.selectedRow(), 0) << "the first network has the keyboard";
    // The picture with the focus is taken first and compared with one after the focus has been
    // dropped. The differing pixels within the table are what the focus mark draws, and there must
    // be enough of them to be seen.
    const CGImage marked = window().snapshot();
    window().makeFirstResponder(nullptr);
    advance(0.3);
    EXPECT_GE(markedPixels(trusted, window().snapshot(), marked), visibleRingPixels) << "and shows it";
    window().makeFirstResponder(&trusted);
    advance(0.3);
    press(NSEvent::Key::downArrow);
    // Down moves from row 0 to row 1, so losing and regaining the focus hasn't moved the place in
    // the list.
    EXPECT_EQ(trusted.selectedRow(), 1);
}

TEST_F(ProductFlow, SignInAPreferenceAndTheCatalogueByKeys) {
    ASSERT_TRUE(reachByKeys("Sign in", sampleRoutes::signIn));
    pressOn("Browser stays away");
    // The browser doesn't answer in this sample, and after ten seconds the sheet must still be
    // open and offer the key instead.
    advance(10);
    ASSERT_TRUE(window().attachedSheet());
    pressOn("enterKey");
    // Looks for a text field by type, as the first one that Tab reaches in the sheet is the field
    // for the key.
    ASSERT_TRUE(tabTo([](const NSView& view) { return dynamic_cast<const NSTextField*>(&view); }, "the key's field"));
    type(SampleLoginCoordinator::validKey);
    press(NSEvent::Key::return_);
    advance(5);
    EXPECT_FALSE(window().attachedSheet());
    EXPECT_TRUE(pageShows("Signed in: the sheet ended with 1"));
    pressOn("Back");

    ASSERT_TRUE(reachByKeys("Preferences", sampleRoutes::preferences));
    pressOn("notificationsPanel");
    EXPECT_TRUE(pageShows("Choose which events tell you about themselves, and which stay in the log."));
    pressOn("Back");
    EXPECT_EQ(navigator().route(), homePage().name);

    // The catalogue's button and entries lie outside the screen, yet Tab has to reach them from
    // the dashboard too.
    pressOn("catalogue");
    EXPECT_FALSE(controller->sidebar().isHidden());
    pressOn("kit/theme");
    EXPECT_EQ(navigator().route(), "kit/theme");
}

} // namespace
} // namespace orvane::gallery

/*
 * Exercises the header at the top of a screen view: its title bar, the texts set up by
 * setupContent, and the back button with its reporting and navigation. Much of it concerns
 * repeated calls, since a set up that finds earlier state keeps part of it, and an empty content
 * set up clears the way for a new layout. Frames are taken in the screen's coordinates, 800 points
 * wide, after showScreen or settle has let the layout run. Clicks are judged by the report lines
 * they leave and by the back counts of recording navigators.
 */
#include "../ScreensTest.h"
#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/ViewTree.h"
#include "UIToolKit/Views.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using ScreenHeader = ScreensTest;

const std::string longSubtitle = "Blocks the connections that applications make without asking, and tells you which "
                                 "ones it stopped, so that nothing leaves this computer behind your back.";

/// A header at the top of a screen view, which is what the window's content controller shows.
Ref<ScreenView> makeScreen() {
    return ScreenView::create(false);
}

TEST_F(ScreenHeader, IsItsTitleBarAloneUntilContentIsSetUp) {
    const auto screen = makeScreen();
    showScreen(screen);
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    EXPECT_EQ(placeIn(header, *screen), (CGRect{0, 0, 800, 24}));
    // The title object exists from the start but joins the view tree with the first content.
    EXPECT_FALSE(isSubviewOf(*header.title(), header));

    header.setupContent({.title = "Firewall"});
    header.hideTitlebarView();
    settle();
    EXPECT_EQ(placeIn(*header.titleBarView(), *screen).size.height, 0);
    header.setupContent({});
    settle();
    // Empty content after the bar was hidden gives a header of 38 points, not the 24 it had before
    // the first set up and not 0.
    EXPECT_EQ(placeIn(header, *screen), (CGRect{0, 0, 800, 38}));
}

TEST_F(ScreenHeader, LaysOutItsTextsAtTheNaturalSideOrInTheMiddle) {
    inBothDirections([&](bool isRightToLeft) {
        const auto screen = makeScreen();
        RVOScreenHeaderView& header = *screen->screenHeaderView();
        header.setupContent({.title = "Firewall", .subtitle = longSubtitle});
        showScreen(screen);
        const CGRect title = placeIn(*header.titleStack(), *screen);
        // The size is taken from the title itself, so this checks its place: 56 points from the
        // reading edge and 24 below the 38 point bar, 38 + 24 = 62.
        EXPECT_EQ(title, mirrored({56, 62, title.size.width, title.size.height}, isRightToLeft));
        const CGRect subtitle = placeIn(*header.subtitleStack(), *screen);
        EXPECT_EQ(subtitle.size.width, 560) << "a long subtitle wraps within 560 points";
        EXPECT_EQ(subtitle, mirrored({56, title.maxY(), 560, subtitle.size.height}, isRightToLeft));
        EXPECT_GT(subtitle.size.height, 30);
        EXPECT_EQ(placeIn(header, *screen).maxY(), subtitle.maxY());

        // A second call keeps the layout of the first and changes only the texts and their alignment.
        header.setupContent({.title = "Network", .leadingPadding = 120, .alignment = HorizontalAlignment::center});
        settle();
        const CGRect again = placeIn(*header.titleStack(), *screen);
        // The two titles differ in width, so the edge where reading starts is compared. It stays
        // at 56 points although the second call asks for a padding of 120.
        EXPECT_EQ(isRightToLeft ? again.maxX() : again.minX(), isRightToLeft ? title.maxX() : title.minX());
        EXPECT_EQ(again.origin.y, title.origin.y);
        EXPECT_EQ(header.title()->stringValue(), "Network");
        EXPECT_EQ(header.title()->alignment(), NSTextAlignment::center);
    });
}

TEST_F(ScreenHeader, LaysOutAfreshWithoutStaleConstraintsAfterAnEmptySetUp) {
    const auto screen = makeScreen();
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    header.setupContent({.title = "Firewall", .subtitle = "On"});
    showScreen(screen);
    // Empty content takes the title stack out of the header. Without this step the next set up
    // would keep the natural layout, as a repeated call does, and the title would not be centred.
    header.setupContent({});
    settle();
    EXPECT_FALSE(isSubviewOf(*header.titleStack(), header));
    EXPECT_EQ(placeIn(header, *screen).size.height, 38);

    // The natural layout's leading constraint would fight the centring if it were still there.
    header.setupContent({.title = "Identity protection", .alignment = HorizontalAlignment::center});
    settle();
    const CGRect title = placeIn(*header.titleStack(), *screen);
    EXPECT_NEAR(title.midX(), 400, 0.5);
    EXPECT_EQ(title.origin.y, 62);
    EXPECT_EQ(header.title()->alignment(), NSTextAlignment::center);
    // Conflicting constraints can still happen to give the right frame, so the positions above
    // don't suffice and the warnings are checked too.
    EXPECT_THAT(takeWarnings(), ElementsAre());
}

TEST_F(ScreenHeader, StacksViewsBesideTheTitle) {
    const auto screen = makeScreen();
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    header.setupContent({.title = "Devices"});
    header.addViewToTitle(views::makeWithSquare(16), NSStackViewGravity::trailing);
    EXPECT_EQ(header.titleStack()->spacing(), 16);
    header.prependViewToTitle(views::makeWithSquare(24), NSStackViewGravity::leading);
    // The spacing belongs to the whole stack, so the 8 that comes with the leading view replaces
    // the 16 that came with the trailing one.
    EXPECT_EQ(header.titleStack()->spacing(), 8);
    const auto leading = header.titleStack()->views(NSStackViewGravity::leading);
    ASSERT_EQ(leading.size(), 2u);
    // The title itself sits in the leading group, so prepending there moves it from index 0 to 1.
    EXPECT_EQ(leading[1], header.title());
    showScreen(screen);
    // The square is wrapped in another view, hence the look at its first subview.
    EXPECT_EQ(leading[0]->subviews().at(0)->frame().size, (CGSize{24, 24}));
}

TEST_F(ScreenHeader, PutsTheBackButton96PointsFromTheWindowsEdgeAndKeepsItThere) {
    inBothDirections([&](bool isRightToLeft) {
        const auto screen = makeScreen();
        RVOScreenHeaderView& header = *screen->screenHeaderView();
        header.setupBackButton({.reporting = reporting()});
        showScreen(screen);
        const auto& button = header.backButton();
        // The 24 point button fills the height of the 24 point bar, so y is 0. Right to left, x is
        // 800 - 96 - 24 = 680.
        const CGRect expected = mirrored({96, 0, 24, 24}, isRightToLeft);
        EXPECT_EQ(placeIn(*button, *screen), expected);
        EXPECT_EQ(button->accessibilityName(), "Back");
        EXPECT_EQ(button->accessibilityRole(), NSAccessibilityRole::button);
        // The arrow's head is at the leading side: it points back the way one reads.
        const auto inked = [&](CGFloat x) { return pixel(*button, {x, 8.5}) != pixel(*button, {2, 2}); };
        // The two points mirror each other within the button's 24 points, 24 - 8.5 = 15.5, so
        // exactly one of them may differ from the background sampled near the corner.
        EXPECT_EQ(inked(8.5), !isRightToLeft);
        EXPECT_EQ(inked(15.5), isRightToLeft);

        header.setupContent({.title = "Scan history"});
        settle();
        // Content raises the bar to 38 points and the button is centred in it, (38 - 24) / 2 = 7.
        EXPECT_EQ(placeIn(*button, *screen), mirrored({96, 7, 24, 24}, isRightToLeft));
        header.setupContent({});
        settle();
        // Emptying the content keeps the bar at 38 points, so the button must not jump back to y
        // 0.
        EXPECT_EQ(placeIn(*button, *screen), mirrored({96, 7, 24, 24}, isRightToLeft));
        header.setupContent({.subtitle = "The last 30 days"});
        settle();
        EXPECT_EQ(placeIn(*button, *screen), mirrored({96, 7, 24, 24}, isRightToLeft));
    });
}

TEST_F(ScreenHeader, ReportsEveryBackClickAndGoesBackWhenThePredicateAllows) {
    gallery::RecordingNavigator settings("settings");
    const auto screen = makeScreen();
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    // The predicate captures this by reference and is asked at the click, so changing it between
    // clicks changes the answer without another set up.
    bool mayLeave = false;
    header.setupBackButton({.reporting = reporting(), .predicate = [&] { return mayLeave; }});
    // Only the predicate of a later call counts; its navigator does not.
    header.setupBackButton({.reporting = reporting().appended("other"), .navigatorId = "settings"});
    showScreen(screen);

    // The second set up brings no predicate, and the one from the first stays in force: this click
    // is reported, but the navigator isn't asked to go back.
    click(*header.backButton());
    EXPECT_THAT(takeReportLines(), ElementsAre("click back"));
    EXPECT_EQ(navigator().backCount, 0);
    mayLeave = true;
    click(*header.backButton());
    EXPECT_THAT(takeReportLines(), ElementsAre("click back"));
    EXPECT_EQ(navigator().backCount, 1);
    EXPECT_EQ(settings.backCount, 0);
}

TEST_F(ScreenHeader, GoesBackThroughTheNavigatorOfTheFirstSetUp) {
    gallery::RecordingNavigator settings("settings");
    const auto screen = makeScreen();
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    header.setupBackButton({.reporting = reporting(), .navigatorId = "settings"});
    // Leaving out the navigator here must not switch the button to the default one.
    header.setupBackButton({.reporting = reporting()});
    showScreen(screen);
    click(*header.backButton());
    EXPECT_EQ(settings.backCount, 1);
    EXPECT_EQ(navigator().backCount, 0);
}

// Neither a repeated set up nor new bread crumbs may bring the button back once it is hidden. The
// button object itself remains, while a search by name no longer finds it.
TEST_F(ScreenHeader, KeepsAHiddenBackButtonHidden) {
    const auto screen = makeScreen();
    RVOScreenHeaderView& header = *screen->screenHeaderView();
    header.setupBackButton({.reporting = reporting()});
    header.hideBackButton();
    header.setupBackButton({.reporting = reporting()});
    header.updateBreadCrumbs({"Settings", "Privacy"});
    showScreen(screen);
    EXPECT_TRUE(header.backButton()->isHidden());
    EXPECT_EQ(findNamed(*screen, "Back"), nullptr);
}

// The header is shown by itself here, with no screen view around it, so the button stays at x 0
// instead of moving to 96.
TEST_F(ScreenHeader, LeavesTheBackButtonUnplacedWithoutAContentController) {
    const auto header = make<RVOScreenHeaderView>();
    header->setupBackButton({.reporting = reporting()});
    show(header);
    EXPECT_EQ(placeIn(*header->backButton(), *header).origin.x, 0);
}

TEST_F(ScreenHeader, ZoomsTheWindowOnADoubleClickOnItsTitleBar) {
    const auto screen = makeScreen();
    showScreen(screen);
    TitleBarView& titleBar = *screen->screenHeaderView()->titleBarView();
    click(titleBar);
    EXPECT_FALSE(window().isZoomed());
    doubleClick(titleBar);
    EXPECT_TRUE(window().isZoomed());
    // Sends a press with a click count of 3. Zooming toggles, so a title bar that reacted to this
    // press too would return the window to its former size.
    mouseDown(titleBar, {}, 3);
    mouseUp();
    EXPECT_TRUE(window().isZoomed()) << "a third click zooms no further";
}

} // namespace
} // namespace orvane

/*
 * These tests drive a whole gallery in a test window: sidebar, title strip, navigator and the
 * screens it swaps in. Most act as a person would, by clicking sidebar entries or buttons found by
 * name, then move the test's clock on and check the route, the history, the view tree and the
 * window. The time advanced is part of each check: a short step looks into the middle of a
 * transition, a full second looks at its result. What is expected to be destroyed is held by
 * `Weak`, so that the test itself doesn't keep it alive.
 */
#include "Orvane/screens/preferences/PrefsViewController.h"
#include "UIToolKit/ViewTree.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/GalleryScreen.h"
#include "examples/gallery/shell/LookPanel.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "platform/layers/animation/CATransition.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

#include <set>

namespace orvane::gallery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets a new controller in a window of `windowSize`, and sees routes through `routes`
// and reports through `takeGalleryReports`. The look belongs to the application rather than to the
// controller, so the destructor has to put it back for the tests that follow.
class GalleryShell : public HostTest {
protected:
    GalleryShell() {
        root = show(controller, GalleryController::windowSize).contentView();
        // The handler already set is kept in the capture and called after the route is recorded.
        // Replacing it outright would cut off whatever the gallery itself does on a change of
        // route.
        controller->navigator().onRouteChange = [this, former = controller->navigator().onRouteChange](auto& route) {
            routes.push_back(route);
            former(route);
        };
    }

    ~GalleryShell() override { GalleryOptions{.appearance = NSAppearance::light}.apply(); }

    GalleryNavigator& navigator() { return controller->navigator(); }
    // The reference is to the screen of the moment. A navigation replaces that screen, so call
    // this again afterwards instead of keeping the result.
    GalleryScreen& screen() { return *navigator().screen().as<GalleryScreen>(); }
    // Empties the host's list as it reads it, so a later call returns only what was reported
    // since.
    std::vector<Report> takeGalleryReports() { return std::exchange(controller->host()->reports(), {}); }

    /// Clicks an entry of the sidebar, after scrolling to it as a person would.
    void clickEntry(const std::string& name) {
        // The name has to exist: the result is dereferenced unchecked.
        NSView& entry = *findNamed(*root, name);
        entry.scrollToVisible(entry.bounds());
        settle();
        click(entry);
    }

    /// Through the sidebar, and lets the swap run to its end.
    void choose(const std::string& name) {
        // `clickEntry` doesn't advance the clock by a set time, so tests that look into the middle
        // of a transition call it directly and advance by a fraction themselves.
        clickEntry(name);
        advance(1);
    }

    Ref<GalleryController> controller = make<GalleryController>();
    NSView* root = nullptr;
    // Grows through the whole test and is never cleared; going back adds to it as going forward
    // does.
    std::vector<std::string> routes;
};

TEST_F(GalleryShell, AChosenPageSlidesInBesideTheSidebarUnderTheTitleStrip) {
    choose("kit/theme");
    EXPECT_THAT(routes, ElementsAre("kit/theme"));
    EXPECT_EQ(window().title(), "Orvane Gallery \u2013 kit/theme");
    // Weak, so that the checks below can tell a page still alive during the slide from one
    // released after it.
    const Weak<NSViewController> theme = screen().content();
    NSView& page = *screen().content()->view();
    EXPECT_EQ(placeIn(page, *root),
              (CGRect{{GallerySidebar::bigWidth, RVOTitleBarBackgroundController::height}, GalleryPage::standardSize}));
    EXPECT_FALSE(findNamed(*root, "Back")) << "there is nothing to go back to";

    using enum PreferencesMenuItemView::SelectionState;
    const auto selection = [&](const char* name) {
        return findNamed<PreferencesMenuItemView>(*root, name)->selectionState();
    };
    EXPECT_EQ(selection("kit/theme"), on);

    // A later page comes from the trailing side while the former is still there.
    clickEntry("platform/text");
    // Halfway through the slide both screens are in the container, and `screen()` already gives
    // the new one, which carries the transition.
    advance(GalleryNavigator::slideDuration / 2);
    NSView& container = *screen().view()->superview();
    ASSERT_EQ(container.subviews().size(), 2);
    const auto* slide = dynamic_cast<const CATransition*>(screen().view()->layer()->animationForKey(kCATransition));
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->type, CATransitionType::push);
    EXPECT_EQ(slide->subtype, CATransitionSubtype::fromRight);
    EXPECT_TRUE(theme);

    advance(1);
    EXPECT_EQ(container.subviews().size(), 1);
    EXPECT_FALSE(theme) << "the page that left is released";
    EXPECT_EQ(selection("kit/theme"), off);
    EXPECT_EQ(selection("platform/text"), on);
    EXPECT_EQ(window().title(), "Orvane Gallery \u2013 platform/text");
    // The history holds the pages left behind, not the one that shows.
    EXPECT_THAT(navigator().history(), ElementsAre("kit/theme"));

    // An earlier page comes from the leading side; the page shown stays as it is.
    clickEntry("animation/timing");
    advance(0.1);
    EXPECT_EQ(dynamic_cast<const CATransition*>(screen().view()->layer()->animationForKey(kCATransition))->subtype,
              CATransitionSubtype::fromLeft);
    advance(1);
    // If choosing the same page again built a new screen, the old one would be released and this
    // pointer would no longer match.
    const Weak<NSViewController> shown = navigator().screen();
    choose("animation/timing");
    EXPECT_EQ(navigator().screen(), shown.get());
}

TEST_F(GalleryShell, TheDashboardHasRoomForEachOfItsMessagesWithoutScrollingSideways) {
    controller->showPage(*findPage("dashboard/home"));
    advance(1);
    const auto& scroll = dynamic_cast<NSScrollView&>(*screen().content()->view());
    // Equal widths mean that the document is exactly as wide as the part that shows it, so there
    // is nothing to scroll to sideways.
    const auto fits = [&] { return scroll.documentView()->frame().width() == scroll.contentView()->frame().width(); };
    // The last message has no "Not now".
    for (const std::string message : {"Connect", "Open firewall"}) {
        // Looked up again on each pass, since "Not now" brings the next message: "Connect", then
        // "Open firewall", then "See the offer", which is checked after the loop because it can't
        // be dismissed this way.
        const auto primary = findNamed<BRXStackButton>(*root, "message.primary");
        ASSERT_TRUE(primary);
        EXPECT_EQ(primary->title(), message);
        EXPECT_TRUE(fits()) << message;
        // It may be below the fold.
        const auto notNow = findNamed(*root, "message.notNow");
        notNow->scrollToVisible(notNow->bounds());
        settle();
        click(*notNow);
        settle();
    }
    EXPECT_EQ(findNamed<BRXStackButton>(*root, "message.primary")->title(), "See the offer");
    EXPECT_TRUE(fits());
}

TEST_F(GalleryShell, OpensOnTheWholeDashboardWhereTheScreenHasTheRoomAndWithinTheScreenWhereNot) {
    const auto screenOf = [](CGSize visible) {
        return NSScreen{.frame = {{}, visible}, .visibleFrame = {{}, visible}};
    };
    const CGSize whole{GalleryController::windowSize.width, GalleryController::wholeDashboardHeight};
    EXPECT_EQ(GalleryController::openingSize(screenOf({2560, 1400})), whole);
    EXPECT_EQ(GalleryController::openingSize(std::nullopt), whole);
    // On a smaller screen the height comes out 64 below the visible height: 1000 gives 936, and
    // 690 gives 626 below.
    EXPECT_EQ(GalleryController::openingSize(screenOf({1600, 1000})), (CGSize{whole.width, 936}));
    EXPECT_EQ(GalleryController::openingSize(screenOf({1280, 690})), (CGSize{1280, 626}));

    // As the gallery opens on it. The dashboard scrolls above its banner where the window is too short.
    controller->setShowsCatalogue(false);
    controller->showPage(*findPage("dashboard/home"));
    window().setContentSize(whole);
    advance(1);
    NSView& page = *screen().content()->view();
    // Looks for a scroll view whose document is taller than its visible part. Finding none means
    // that the dashboard shows whole at this size.
    EXPECT_FALSE(enumSubviews(page, [](NSView& view) {
        const auto* scroll = dynamic_cast<NSScrollView*>(&view);
        return scroll && scroll->documentView() &&
               scroll->documentView()->frame().height() > scroll->contentView()->frame().height();
    })) << "a part of the dashboard scrolls";
}

TEST_F(GalleryShell, TheBackButtonGoesBackToThePagesShownBefore) {
    for (const auto name : {"kit/theme", "platform/text", "controls/buttons"})
        choose(name);
    EXPECT_THAT(navigator().history(), ElementsAre("kit/theme", "platform/text"));

    // The button is looked up in the present screen each time, because going back replaces the
    // screen together with its button.
    const auto back = [&] {
        click(*findNamed(*screen().view(), "Back"));
        advance(1);
    };
    back();
    EXPECT_EQ(navigator().route(), "platform/text");
    const auto reports = takeGalleryReports();
    // Three choices in the sidebar and one step back leave a single report, so choosing a page
    // adds none.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].identifier, "back");
    back();
    EXPECT_EQ(navigator().route(), "kit/theme");
    EXPECT_THAT(navigator().history(), IsEmpty());
    EXPECT_FALSE(findNamed(*screen().view(), "Back"));

    // Starts as true, so that the check below fails also when the handler is never called.
    bool didGoBack = true;
    navigateBack(GalleryNavigator::navigatorID, {}, [&](bool outcome) { didGoBack = outcome; });
    advance(1);
    EXPECT_FALSE(didGoBack);
    EXPECT_THAT(routes, ElementsAre("kit/theme", "platform/text", "controls/buttons", "platform/text", "kit/theme"));
}

TEST_F(GalleryShell, TheFocusGoesIntoEachScreenAndComesBackToWhereThePersonLeft) {
    const auto focusedView = [&] { return dynamic_cast<NSView*>(window().firstResponder()); };
    const auto go = [&](const char* route) {
        navigator().navigate({.route = route, .completionHandler = [](bool) {}});
        advance(1);
    };
    go("kit/buttons");
    ASSERT_TRUE(focusedView());
    EXPECT_TRUE(focusedView()->isDescendantOf(*screen().view()));
    // Two steps on from where the page first puts the focus, so that a focus restored can be told
    // from one merely set anew.
    press(NSEvent::Key::tab);
    press(NSEvent::Key::tab);
    NSView* chosen = focusedView();
    ASSERT_TRUE(chosen && chosen->isDescendantOf(*screen().view()));
    // The name is kept rather than the view, which doesn't outlive its page; the page built on the
    // way back has another view of the same name.
    const std::string name = chosen->accessibilityName();

    go("platform/text");
    ASSERT_TRUE(focusedView());
    EXPECT_TRUE(focusedView()->isDescendantOf(*screen().view()));
    navigateBack(GalleryNavigator::navigatorID);
    advance(1);
    ASSERT_TRUE(focusedView());
    EXPECT_TRUE(focusedView()->isDescendantOf(*screen().view())) << "the page is built afresh";
    EXPECT_EQ(focusedView()->accessibilityName(), name);
    const auto* button = dynamic_cast<BRXStatefulView*>(focusedView());
    EXPECT_TRUE(button && button->focus().isMarked()) << "the keyboard is still in use";

    // The look changes by a choice of the preferences, which is built afresh, and keeps the focus.
    go(GalleryNavigator::preferencesRoute);
    window().makeFirstResponder(findNamed(*root, "Dark").get());
    press(NSEvent::Key::space);
    advance(1);
    EXPECT_EQ(NSApplication::shared().effectiveAppearance(), NSAppearance::dark);
    ASSERT_TRUE(focusedView());
    EXPECT_TRUE(focusedView()->isDescendantOf(*screen().view()));
    EXPECT_EQ(focusedView()->accessibilityName(), "Dark");
}

TEST_F(GalleryShell, ABurstOfChoicesEndsOnTheLastWithTheQueueOpen) {
    choose("kit/theme");
    std::vector<bool> outcomes;
    const auto request = [&](const char* route) {
        navigator().navigate({.route = route, .completionHandler = [&](bool done) { outcomes.push_back(done); }});
    };
    request("platform/text");
    // The first slide is still running here, so the three requests that follow have to wait. Only
    // one can: each newer request pushes out the one before it.
    advance(GalleryNavigator::slideDuration / 4);
    request("controls/buttons");
    request("screens/header");
    request("animation/timing");
    EXPECT_THAT(outcomes, ElementsAre(false, false)) << "those that waited in vain hear so at once";

    advance(1);
    EXPECT_EQ(navigator().route(), "animation/timing");
    // The two early refusals are for "controls/buttons" and "screens/header"; the two successes
    // are for "platform/text", which was already sliding in, and "animation/timing", the last to
    // wait.
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, true));
    EXPECT_THAT(routes, ElementsAre("kit/theme", "platform/text", "animation/timing"))
        << "the dropped pages were never made";
    EXPECT_THAT(navigator().history(), ElementsAre("kit/theme", "platform/text"));
    EXPECT_EQ(controller->children().size(), 3) << "the title strip, the preferences' entry and one screen";

    // A further choice shows that the burst hasn't left the navigator blocked.
    choose("kit/theme");
    EXPECT_EQ(navigator().route(), "kit/theme");
}

TEST_F(GalleryShell, ThePreferencesChangeTheLookAndBuildWhatShowsAfresh) {
    choose("kit/theme");
    const Weak<NSView> page = screen().view();
    click(*findNamed(*root, "Preferences"));
    // Unlike the slide between pages, this swap runs in two halves, one after the other: at 0.1 s
    // the old page is still in the window and the new one hidden, at 0.2 s it is the other way
    // round.
    advance(0.1);
    EXPECT_TRUE(page.lock()->window()) << "the page fades out first";
    EXPECT_TRUE(screen().view()->isHidden());
    advance(0.1);
    EXPECT_FALSE(page.lock()->window());
    EXPECT_FALSE(screen().view()->isHidden()) << "then the preferences fade in";
    advance(1);
    const auto reports = takeGalleryReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].identifier, "gallery.preferences");
    EXPECT_EQ(navigator().route(), GalleryNavigator::preferencesRoute);
    EXPECT_TRUE(screen().content().as<PrefsViewController<LookPanel>>());
    EXPECT_EQ(findNamed<PreferencesMenuItemView>(*root, "Preferences")->selectionState(),
              PreferencesMenuItemView::SelectionState::on);

    // One choice each of brand, appearance and direction. They add up: the checks after the loop
    // expect all three to hold together.
    for (const auto name : {"Quorl", "Dark", "RTL"}) {
        // Both the screen and the sidebar must be gone after each choice, as views keep nothing of
        // the former look only if they are built again. The route stays the same.
        const Weak<NSViewController> former = navigator().screen();
        const Weak<NSView> sidebar = &controller->sidebar();
        click(*findNamed(*root, name));
        advance(0.1);
        EXPECT_FALSE(former) << name;
        EXPECT_FALSE(sidebar) << name;
        EXPECT_EQ(navigator().route(), GalleryNavigator::preferencesRoute);
    }
    EXPECT_EQ(BRXTheme::brand(), BRXBrand::quorl);
    EXPECT_EQ(NSApplication::shared().effectiveAppearance(), NSAppearance::dark);
    EXPECT_EQ(NSApplication::shared().userInterfaceLayoutDirection(), NSUserInterfaceLayoutDirection::rightToLeft);
    // Mirrored, the sidebar stands on the right.
    EXPECT_EQ(placeIn(controller->sidebar(), *root).origin.x,
              GalleryController::windowSize.width - GallerySidebar::bigWidth);

    choose("kit/theme");
    // With the sidebar on the right, the page starts at the left edge, at 0 instead of `bigWidth`.
    EXPECT_EQ(placeIn(*screen().content()->view(), *root).origin,
              (CGPoint{0, RVOTitleBarBackgroundController::height}));
}

TEST_F(GalleryShell, TheSidebarSwitchesBetweenIconsWithTitlesAndIconsAlone) {
    choose("kit/theme");
    // The same entry is checked before and after the switch, so this change of width keeps the
    // views, unlike a change of look.
    auto& entry = *findNamed<PreferencesMenuItemView>(*root, "kit/theme");
    EXPECT_EQ(entry.accessibilityTitle(), "Theme");

    click(*findNamed(*root, "Icons only"));
    advance(1);
    EXPECT_EQ(controller->sidebar().frame().width(), GallerySidebar::smallWidth);
    EXPECT_EQ(entry.accessibilityTitle(), "");
    // The name stays when the title goes, so an entry shown as an icon alone can still be told
    // apart by assistive tools.
    EXPECT_EQ(entry.accessibilityName(), "Theme");
    EXPECT_EQ(placeIn(*screen().content()->view(), *root).minX(), GallerySidebar::smallWidth);
    // The next page keeps clear of the narrow sidebar too.
    choose("platform/text");
    EXPECT_EQ(placeIn(*screen().content()->view(), *root).minX(), GallerySidebar::smallWidth);

    click(*findNamed(*root, "Icons and titles"));
    advance(1);
    EXPECT_EQ(controller->sidebar().frame().width(), GallerySidebar::bigWidth);
    EXPECT_EQ(placeIn(*screen().content()->view(), *root).minX(), GallerySidebar::bigWidth);
}

TEST_F(GalleryShell, TheSidebarNamesEachPageByADistinctTitle) {
    // The part after the slash, with hyphens as spaces and a capital at the start. A page can have
    // a title that this doesn't give, such as the one with a comma below.
    EXPECT_EQ(titleFromName("platform/stacks"), "Stacks");
    EXPECT_EQ(titleFromName("screens/restricted-country"), "Restricted country");
    EXPECT_EQ(findPage("platform/sheets-nested")->title, "Sheets, nested");

    std::set<std::string> names;
    for (const PageEntry& page : allPages()) {
        const auto entry = findNamed<PreferencesMenuItemView>(controller->sidebar(), page.name);
        ASSERT_TRUE(entry) << page.name;
        EXPECT_EQ(entry->accessibilityName(), page.title);
        // `insert` gives false for a title already in the set, which catches two pages that share
        // one.
        EXPECT_TRUE(names.insert(page.title).second) << page.title << " names two pages";
    }
    // Other tests find the preferences' entry by this name, so a page with the same title would
    // make that lookup ambiguous.
    EXPECT_FALSE(names.contains("Preferences")) << "the preferences' own entry is named so";
}

TEST_F(GalleryShell, ADoubleClickOnTheTitleStripTogglesTheWindowMaximised) {
    choose("kit/theme");
    NSView& strip = *findAll<TitleBarView>(*screen().view()).at(0);
    doubleClick(strip);
    EXPECT_TRUE(window().isZoomed());
    doubleClick(strip);
    EXPECT_FALSE(window().isZoomed());
}

} // namespace
} // namespace orvane::gallery

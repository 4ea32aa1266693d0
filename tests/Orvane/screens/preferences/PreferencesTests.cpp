/*
 * Checks the entries of the preferences' sidebar and the controller that puts a panel on screen. A
 * panel's info gives an entry its title, icon and routes; the entry selects itself when a route is
 * its own, and a click sends a request to the host's recording navigator. Looks are checked by
 * pixels, tints and accessibility names, in each sidebar layout and under pointer and keyboard.
 * The later tests show a wrapped panel under its header and follow the back action to the
 * navigator that its context names.
 */
#include "../ScreensTest.h"
#include "Orvane/artwork/Icons.h"
#include "Orvane/screens/preferences/PreferencesToolbarWidget.h"
#include "Orvane/screens/preferences/PrefsViewController.h"
#include "Orvane/screens/sidebar/LeftSidebarRequestorProtocol.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/Halvex/navigation/Transition.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using enum PreferencesMenuItemView::SelectionState;
using Preferences = ScreensTest;

// Leaves validRoutes() as it is inherited, which gives a list of just its own route.
struct PrivacyPanel : PreferencesPanelInfo {
    std::string title() const override { return "Privacy"; }
    BRXVectorImage icon() const override { return vectorImages::ic_24_privacy_sensitive(); }
    std::string route() const override { return "preferences.privacy"; }
    BRXAccessibilityIdentifier accessibilityId() const override { return "privacyPanel"; }
};

/// Also the panel of the routes below it.
struct NotificationsPanel : PreferencesPanelInfo {
    std::string title() const override { return "Notifications"; }
    BRXVectorImage icon() const override { return vectorImages::ic_24_notification(); }
    std::string route() const override { return "preferences.notifications"; }
    BRXAccessibilityIdentifier accessibilityId() const override { return "notificationsPanel"; }
    std::vector<std::string> validRoutes() const override {
        // The last route is the privacy panel's own, so that one route can belong to two entries
        // at a time.
        return {route(), "preferences.notifications.alerts", "preferences.privacy"};
    }
};

class PrivacySettings final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

protected:
    // The fixed height of 300 gives the panel a frame that a test can state exactly.
    void loadView() override { setView(views::makeWithHeight(300)); }
};

// Overrides nothing of the protocol, so its defaults can be checked.
class Requestor final : public ViewControllerBase, public LeftSidebarRequestorProtocol {
public:
    using ViewControllerBase::ViewControllerBase;
};

// Routes are compared whole: "preferences.privacy.vpn" begins with the privacy panel's route but
// is not in its list, so it selects nothing.
TEST_F(Preferences, AnEntryIsSelectedOnlyForTheRoutesOfItsPanel) {
    const auto privacy = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    const auto notifications = host().makeController<PreferencesToolbarWidget<NotificationsPanel>>();
    const auto entry = privacy->view().as<PreferencesMenuItemView>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->selectionState(), off);
    EXPECT_EQ(entry->accessibilityIdentifier(), "privacyPanel");

    // The first route is in both lists and selects both entries. The third is listed by the
    // notifications panel alone.
    const struct {
        std::string route;
        bool privacy, notifications;
    } cases[] = {
        {"preferences.privacy", true, true},
        {"preferences.privacy.vpn", false, false},
        {"preferences.notifications.alerts", false, true},
        {"preferences.general", false, false},
    };
    for (const auto& [route, privacyOwns, notificationsOwn] : cases) {
        EXPECT_EQ(privacy->checkOwnershipAndActivate(route), privacyOwns) << route;
        EXPECT_EQ(notifications->checkOwnershipAndActivate(route), notificationsOwn) << route;
        // The first case turns the entry on and the second must turn it off again, so the call has
        // to deselect as well as select.
        EXPECT_EQ(entry->selectionState(), privacyOwns ? on : off) << route;
    }
}

TEST_F(Preferences, AClickReportsAndOpensThePanelEvenWhenItIsTheCurrentOne) {
    const auto widget = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    // Makes this the current entry first, so that both clicks below land on a selected one.
    widget->checkOwnershipAndActivate("preferences.privacy");
    place(widget->view());
    click(*widget->view());
    click(*widget->view());
    EXPECT_THAT(takeReportLines(), ElementsAre("click privacyPanel", "click privacyPanel"));
    // Two clicks give two requests: a selected entry doesn't swallow the click.
    ASSERT_EQ(navigator().requests.size(), 2u);
    const NavigationRequest& request = navigator().requests[0];
    EXPECT_EQ(request.route, "preferences.privacy");
    // The transition travels as std::any. The cast throws if another type was stored, so it checks
    // the type along with the value.
    EXPECT_EQ(std::any_cast<Transition>(request.transition), Transition::preferences);
    EXPECT_FALSE(request.makeKeyAndOrderFront || request.activateApp);
}

TEST_F(Preferences, AnEntryShowsWhatTheSidebarsWidthLeavesRoomFor) {
    const auto widget = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    const auto entry = widget->view().as<PreferencesMenuItemView>();
    EXPECT_EQ(entry->accessibilityTitle(), "Privacy");
    // An icon and a title. The small layout keeps one view and the empty one none.
    EXPECT_EQ(entry->views().size(), 2u);
    widget->updateLayout(LeftSidebarLayout::small);
    EXPECT_EQ(entry->views().size(), 1u);
    EXPECT_EQ(entry->accessibilityTitle(), "");
    // The role has to stay when the title goes, or assistive tools would no longer take the entry
    // for a button.
    EXPECT_EQ(entry->accessibilityRole(), NSAccessibilityRole::button);
    widget->updateLayout(LeftSidebarLayout::none);
    EXPECT_TRUE(entry->views().empty());
    // Coming back from the empty layout has to fill the entry again before its height is measured.
    widget->updateLayout(LeftSidebarLayout::big);
    place(entry);
    EXPECT_GE(entry->frame().size.height, 32);
}

TEST_F(Preferences, ASelectedEntryKeepsItsLookAndItsNameInEveryLayout) {
    const auto widget = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    const auto entry = widget->view().as<PreferencesMenuItemView>();
    widget->checkOwnershipAndActivate("preferences.privacy");
    const NSColor onMain = brx::on(BRXThemeColorBase::main);
    // Small comes both before and after big, so the selected look must survive losing the title
    // and getting it back.
    for (const auto layout : {LeftSidebarLayout::small, LeftSidebarLayout::big, LeftSidebarLayout::small}) {
        widget->updateLayout(layout);
        const auto image = entry->firstImageView();
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->style().vectorTint());
        EXPECT_EQ(image->style().vectorTint()->normal, onMain);
        // At required priority the icon keeps its own width, and extra room in the entry has to go
        // elsewhere.
        EXPECT_EQ(image->contentHuggingPriority(NSUserInterfaceLayoutOrientation::horizontal),
                  NSLayoutPriority::required);
        // The name holds in the small layout too, where the accessibility title is empty, so it
        // can't depend on the visible label.
        EXPECT_EQ(entry->accessibilityName(), "Privacy");
        // A missing title label is accepted in the small layout and fails the test in any other.
        if (const auto title = entry->firstTitleLabel())
            EXPECT_EQ(title->textColor(), onMain);
        else
            EXPECT_EQ(layout, LeftSidebarLayout::small);
    }
    place(entry);
    EXPECT_EQ(pixel(*entry, {2, entry->frame().size.height / 2}), rgba(brx::main()));
    // A label of the host's own still wins.
    entry->setAccessibilityLabel("Privacy settings");
    EXPECT_EQ(entry->accessibilityName(), "Privacy settings");
}

TEST_F(Preferences, AnEntryFillsWithTheMainColourOnHoverAndWhenSelected) {
    const auto widget = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    const auto entry = widget->view().as<PreferencesMenuItemView>();
    place(entry);
    // In the padding, clear of the icon and the title.
    const CGPoint inside{2, entry->frame().size.height / 2};
    // The colour at rest is checked first, since a fill that was there from the start would make
    // the hover check below meaningless.
    const auto atRest = pixel(*entry, inside);
    EXPECT_NE(atRest, rgba(brx::main()));
    hover(*entry);
    EXPECT_EQ(pixel(*entry, inside), rgba(brx::main()));
    EXPECT_EQ(entry->firstTitleLabel()->textColor(), brx::on(BRXThemeColorBase::main));
    movePointerAway();
    // Both the text and the fill change with the pointer, so the title has to return to the colour
    // meant for a plain surface.
    EXPECT_EQ(entry->firstTitleLabel()->textColor(), brx::on(BRXThemeColorBase::surface));

    widget->checkOwnershipAndActivate("preferences.privacy");
    settle();
    EXPECT_EQ(pixel(*entry, inside), rgba(brx::main()));
    EXPECT_EQ(entry->firstTitleLabel()->textColor(), brx::on(BRXThemeColorBase::main));
}

// Selection fills the entry, while keyboard focus may change just what surrounds it. One pixel
// inside and one outside tell the two apart, on a selected entry and on an unselected one.
TEST_F(Preferences, TheKeyboardsFocusOnAnEntryIsARingThatSelectsNothing) {
    const auto selected = host().makeController<PreferencesToolbarWidget<PrivacyPanel>>();
    const auto other = host().makeController<PreferencesToolbarWidget<NotificationsPanel>>();
    selected->checkOwnershipAndActivate("preferences.privacy");
    const auto column = VStack({.spacing = 4, .alignment = HorizontalAlignment::natural});
    // The insets leave room around the entries, so the point 2 to the left of each still lies in
    // the column, where a ring can be drawn.
    column->setEdgeInsets({8, 8, 8, 8});
    column->setViews({selected->view(), other->view()}, NSStackViewGravity::top);
    place(column);
    for (const Ref<NSView>& view : {selected->view(), other->view()}) {
        NSView& entry = *view;
        const CGPoint inside{2, entry.frame().size.height / 2}, outside{-2, entry.frame().size.height / 2};
        // Both pixels are read before this entry gets the focus, as the look to compare with.
        const auto fill = pixel(entry, inside), around = pixel(entry, outside);
        // Tabs on until the entry has the focus, so it must be reachable by keyboard for the loop
        // to end.
        while (window().firstResponder() != &entry)
            press(NSEvent::Key::tab);
        advance(0.3);
        EXPECT_EQ(pixel(entry, inside), fill) << entry.accessibilityName() << " changes its look";
        EXPECT_NE(pixel(entry, outside), around) << entry.accessibilityName() << " shows no ring";
    }
}

// The header takes the top 38 of the view's height and the panel starts right below it, at its own
// height of 300.
TEST_F(Preferences, APanelShowsItsControllersViewUnderABareTitleBar) {
    const auto screen = host().makeController<PrefsViewController<PrivacySettings>>();
    // The wrapped controller shares the outer one's context, and with it the route and the
    // navigator.
    EXPECT_EQ(screen->wrappedVC()->context(), screen->context());
    show(screen);
    const auto view = screen->view().as<ScreenViewWithScroll>();
    ASSERT_TRUE(view);
    RVOScreenHeaderView& header = *view->screenHeaderView();
    EXPECT_EQ(placeIn(header, *view), (CGRect{0, 0, 800, 38}));
    EXPECT_TRUE(header.backButton()->isHidden());
    // A hidden button must not be found by its name either.
    EXPECT_EQ(findNamed(*view, "Back"), nullptr);
    EXPECT_EQ(screen->wrappedVC()->parent(), screen.get());
    const NSView& panel = *screen->wrappedVC()->view();
    EXPECT_EQ(view->contentView()->subviews().size(), 1u);
    EXPECT_EQ(placeIn(panel, *view), (CGRect{0, 38, 800, 300}));
}

TEST_F(Preferences, APanelGoesBackThroughTheNavigatorThatShowsIt) {
    // Has the same name as the navigator ID put into the context below, which is how the back
    // action finds it.
    gallery::RecordingNavigator preferences("preferences");
    // with() replaces the navigator ID and keeps the rest, as the check of the route confirms.
    const auto context = gallery::SampleHost::context("preferences.privacy").with({.navigatorID = "preferences"});
    EXPECT_EQ(context.route, "preferences.privacy");
    const auto screen = make<PrefsViewController<PrivacySettings>>(&host(), &host(), context);
    show(screen);
    // Hidden, but a host may still press it for the person.
    screen->view().as<ScreenViewWithScroll>()->screenHeaderView()->backButton()->performUserAction();
    EXPECT_EQ(preferences.backCount, 1);
    // The host's default navigator must stay out of it, or going back would move the wrong
    // window's content.
    EXPECT_EQ(navigator().backCount, 0);
    EXPECT_THAT(takeReportLines(), ElementsAre("click back"));
}

// Reads the defaults that a screen gets without overriding anything, and those of a panel that
// lists no routes.
TEST_F(Preferences, AScreenThatNamesNoWishesAsksForTheSmallSidebar) {
    const auto screen = host().makeController<Requestor>();
    EXPECT_EQ(screen->layout(), LeftSidebarLayout::small);
    EXPECT_EQ(screen->layoutUpdate(), nullptr);
    EXPECT_EQ(screen->mainMenuOptionIdentifier().rawValue, "features");
    EXPECT_EQ(PrivacyPanel().validRoutes(), std::vector<std::string>{"preferences.privacy"});
}

} // namespace
} // namespace orvane

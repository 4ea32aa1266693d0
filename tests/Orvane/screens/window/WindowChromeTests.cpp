/*
 * Exercises the title bar strip, which follows the application's title and icon, and the view that
 * sets the height of its window. The title bar does nothing until setSharedServices gives it a
 * host; from then on it listens to that host's observables until it gets other services or is
 * destroyed. A second part puts resizing views into a window 600 by 400 and watches its frame.
 */
#include "Orvane/screens/window/ORVWindowBackgroundView.h"
#include "Orvane/screens/window/RVOTitleBarBackgroundController.h"
#include "Orvane/screens/window/RVOWindowResizingView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/BRXGradientView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <thread>

namespace orvane {
namespace {

class WindowChrome : public HostTest {
protected:
    // titleBar is declared further down but is initialized before this body runs, so its view can
    // be placed here. It is pinned on three sides only, which leaves the height of the strip to
    // the title bar.
    WindowChrome() {
        const auto content = views::make();
        emplaceContentView(*content, titleBar->view(),
                           {NSLayoutAttribute::top, NSLayoutAttribute::leading, NSLayoutAttribute::trailing}, false);
        show(content, {600, 400});
    }

    RxObservable<std::string>& title() { return *host().appStatus()->appTitle(); }
    // Returns a plain pointer that owns nothing, or null while no icon has been placed.
    NSView* icon() {
        return titleBar->iconView().subviews().empty() ? nullptr : titleBar->iconView().subviews()[0].get();
    }

    Ref<RVOTitleBarBackgroundController> titleBar = make<RVOTitleBarBackgroundController>();
};

TEST_F(WindowChrome, TheStripCentresTheIconBesideTheTitle) {
    titleBar->setSharedServices(&host());
    settle();
    const CGRect strip = placeIn(*titleBar->view(), *titleBar->view());
    const CGRect iconFrame = placeIn(titleBar->iconView(), *titleBar->view());
    const CGRect titleFrame = placeIn(titleBar->titleField(), *titleBar->view());
    EXPECT_EQ(strip.height(), 38);
    EXPECT_EQ(iconFrame.size, (CGSize{24, 24}));
    // Half of the strip's height of 38.
    EXPECT_EQ(iconFrame.midY(), 19);
    EXPECT_EQ(titleFrame.minX() - iconFrame.maxX(), 8);
    // Icon, gap and title are centred as one group, so the middle between the icon's left edge and
    // the title's right edge is 600 / 2 = 300.
    EXPECT_NEAR((iconFrame.minX() + titleFrame.maxX()) / 2, 300, 1);
    EXPECT_EQ(titleBar->titleField().stringValue(), "Brenva Security");
    EXPECT_EQ(titleBar->titleField().font(),
              titleBars::titleFont().with({.type = BRXFontManager::FontTypes::bold}).font());
}

TEST_F(WindowChrome, TheTitleAndTheIconFollowTheApplication) {
    titleBar->setSharedServices(&host());
    title().assign("Brenva Premium");
    // Assigned on the main thread, the title arrives at once, without settle.
    EXPECT_EQ(titleBar->titleField().stringValue(), "Brenva Premium");

    NSView* former = icon();
    titleBar->setIconPlacement(ApplicationIconPlacements::about);
    // A new placement alone leaves the icon view as it is; it is made anew when the application
    // next announces a changed icon.
    EXPECT_EQ(icon(), former);
    host().appStatus()->appIconChanged()->assign({});
    ASSERT_NE(icon(), former);
    settle();
    EXPECT_EQ(icon()->frame().size, (CGSize{24, 24}));
}

TEST_F(WindowChrome, AValuePublishedElsewhereReachesTheTitleOnTheMainThread) {
    titleBar->setSharedServices(&host());
    // The join makes sure the value has been published before the next check. The field still
    // shows the old title then, because the update waits for the main thread until settle lets it
    // run.
    std::thread([&] { title().assign("Brenva Ultimate"); }).join();
    EXPECT_EQ(titleBar->titleField().stringValue(), "Brenva Security");
    settle();
    EXPECT_EQ(titleBar->titleField().stringValue(), "Brenva Ultimate");
}

TEST_F(WindowChrome, NewServicesEndTheFormerSubscriptionsAndNoneBindNothing) {
    titleBar->setSharedServices(nullptr);
    EXPECT_EQ(titleBar->titleField().stringValue(), "");
    EXPECT_EQ(icon(), nullptr);

    const auto other = make<gallery::SampleHost>();
    titleBar->setSharedServices(&host());
    titleBar->setSharedServices(other);
    // This goes to the former host, so the title bar must ignore it and keep the title it got from
    // the other one.
    title().assign("Brenva Premium");
    EXPECT_EQ(titleBar->titleField().stringValue(), "Brenva Security");
    other->appStatus()->appTitle()->assign("Quorl VPN");
    EXPECT_EQ(titleBar->titleField().stringValue(), "Quorl VPN");

    // A title bar that is gone hears nothing.
    titleBar = nullptr;
    // Closing the window releases the strip's view as well. The last assignment has no check after
    // it: the test passes if publishing to nobody does no harm.
    closeWindow();
    other->appStatus()->appTitle()->assign("Quorl");
}

TEST_F(WindowChrome, TheResizingViewSetsTheWindowsHeightAndKeepsItsTop) {
    const CGFloat top = window().frame().maxY();
    const auto idle = make<RVOWindowResizingView>();
    idle->setRequiredWindowHeight(500);
    idle->setResizingEnabled(false);
    emplaceContentView(*window().contentView(), idle, false);
    // Height and switch are set before the view enters the window, because entering is what
    // triggers the resize. Switched off, it leaves the 400 alone.
    EXPECT_EQ(window().frame().height(), 400);

    const auto resizing = make<RVOWindowResizingView>();
    resizing->setRequiredWindowHeight(500);
    EXPECT_FALSE(resizing->translatesAutoresizingMaskIntoConstraints());
    emplaceContentView(*window().contentView(), resizing, false);
    EXPECT_EQ(window().frame().height(), 500);
    // Window frames count upwards from the bottom of the screen, so keeping maxY while growing by
    // 100 means the origin moves down by 100.
    EXPECT_EQ(window().frame().maxY(), top);
    resizing->removeFromSuperview();
    EXPECT_EQ(window().frame().height(), 500);

    EXPECT_TRUE(ORVWindowBackgroundView::create().as<BRXGradientView>());
}

} // namespace
} // namespace orvane

/*
 * Checks what screen controllers do around the view they show: locking it with an overlay,
 * listening for keys, and flashing a placeholder. All three depend on the view being in a window,
 * so the tests add and remove views and compare the state before and after. The buttons count
 * their clicks in the fixture, which shows whether an overlay took a click.
 */
#include "Orvane/screens/controllers/ORVSkeletonLoadingViewController.h"
#include "Orvane/screens/controllers/RVOViewControllerKeyboardBase.h"
#include "Orvane/screens/controllers/RVOViewLocker.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

class Navigation final : public RejectedNavigationContextProtocol {
public:
    explicit Navigation(std::optional<std::string> info = std::nullopt) : info_(std::move(info)) {}

    std::optional<std::string> rejectionInfo() const override { return info_; }

private:
    std::optional<std::string> info_;
};

class ControllerBases : public HostTest {
protected:
    /// A button in the screen's view that counts its clicks.
    Ref<BRXSimpleButton> addButton(NSView& view) {
        auto button = make<BRXSimpleButton>();
        button->setAccessibilityLabel("Start");
        button->actionBlock = [this](auto&) { ++clicks; };
        emplaceContentView(view, button, false);
        return button;
    }

    int clicks = 0;
};

TEST_F(ControllerBases, ALockedScreenTakesTheClicksAndRefusesToBeLeftWhenAskedWhy) {
    const auto screen = host().makeController<RVOLockableViewControllerBase>();
    const auto button = addButton(*screen->view());
    screen->lockUI(true);
    EXPECT_FALSE(screen->isLockedUI()); // In no window yet.

    show(screen);
    // Locked twice to show that locks do not pile up: the content view holds the screen and a
    // single overlay, and one unlock further down is enough.
    screen->lockUI(true);
    screen->lockUI(true);
    EXPECT_TRUE(screen->isLockedUI());
    EXPECT_EQ(window().contentView()->subviews().size(), 2);
    click(*button);
    EXPECT_EQ(clicks, 0);
    // Leaving is refused only when the screen is locked and the context carries a reason. The same
    // lock lets a context without one pass, and an unlocked screen lets both pass.
    EXPECT_FALSE(screen->canResignScreenOwnership(Navigation("A scan is running")));
    EXPECT_TRUE(screen->canResignScreenOwnership(Navigation{}));

    screen->lockUI(false);
    EXPECT_FALSE(screen->isLockedUI());
    click(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(screen->canResignScreenOwnership(Navigation("A scan is running")));

    // Whoever removes the overlay unlocks the screen.
    screen->lockUI(true);
    // The overlay is the last subview, and so the topmost one. The lock state must follow its
    // presence and not a separate flag.
    window().contentView()->subviews().back()->removeFromSuperview();
    EXPECT_FALSE(screen->isLockedUI());
}

TEST_F(ControllerBases, AViewLockerLocksItsOwnView) {
    const auto area = views::make();
    const auto button = addButton(*area);
    show(area);
    {
        const auto locker = make<RVOViewLocker>(area);
        locker->lock(true);
        locker->lock(true);
        EXPECT_EQ(area->subviews().size(), 2);
        click(*button);
        EXPECT_EQ(clicks, 0);
        locker->lock(false);
        click(*button);
        EXPECT_EQ(clicks, 1);
        // Left locked at the end of the block, so that releasing the locker has an overlay to
        // remove and only the button remains.
        locker->lock(true);
    }
    // Released, it takes its overlay away.
    EXPECT_EQ(area->subviews().size(), 1);
}

TEST_F(ControllerBases, TheKeyMonitorListensWhileTheScreenIsShown) {
    const auto screen = host().makeController<RVOViewControllerKeyboardBase>();
    int keys = 0;
    // The comma expression counts the key and then returns true.
    screen->keyMonitor().onKeyDown = [&](const NSEvent&) { return ++keys, true; };
    const auto holder = views::make();
    show(holder);
    EXPECT_FALSE(screen->keyMonitor().isActive());

    emplaceContentView(*holder, screen->view(), false);
    EXPECT_TRUE(screen->keyMonitor().isActive());
    press(NSEvent::Key::escape);
    screen->view()->removeFromSuperview();
    EXPECT_FALSE(screen->keyMonitor().isActive());
    press(NSEvent::Key::escape);
    emplaceContentView(*holder, screen->view(), false);
    press(NSEvent::Key::escape);
    // Three presses but two counted: the one made while the view was out of the window did not
    // reach the monitor.
    EXPECT_EQ(keys, 2);
}

TEST_F(ControllerBases, ASkeletonFlashesFromEachAppearanceToTheNextDisappearance) {
    const auto skeleton = host().makeController<ORVSkeletonLoadingViewController<NSView>>();
    const auto holder = views::make();
    show(holder);
    EXPECT_EQ(skeleton->skeletonView().layer()->animationForKey(skeletons::flashKey), nullptr);
    emplaceContentView(*holder, skeleton->view(), false);
    CALayer& layer = *skeleton->skeletonView().layer();
    ASSERT_TRUE(layer.animationForKey(skeletons::flashKey));
    advance(1);
    // The flash fades from 1 to 0.2 in one second and returns in the next. The presentation layer
    // is read because it carries the animated value.
    EXPECT_NEAR(layer.presentation()->opacity(), 0.2, 0.01);
    advance(1);
    EXPECT_NEAR(layer.presentation()->opacity(), 1, 0.01);
    // This makes 152 seconds in all, with the flash still running. The 51 after it lead to 203, by
    // which time it has ended by itself.
    advance(150);
    EXPECT_TRUE(layer.animationForKey(skeletons::flashKey));
    advance(51);
    EXPECT_EQ(layer.animationForKey(skeletons::flashKey), nullptr);

    skeleton->view()->removeFromSuperview();
    // A new appearance starts the flash again even after it has run out, and the removal below
    // must end it early.
    emplaceContentView(*holder, skeleton->view(), false);
    EXPECT_TRUE(layer.animationForKey(skeletons::flashKey));
    skeleton->view()->removeFromSuperview();
    EXPECT_EQ(layer.animationForKey(skeletons::flashKey), nullptr);
}

} // namespace
} // namespace orvane

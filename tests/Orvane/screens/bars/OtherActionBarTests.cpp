/*
 * Checks two action bars pinned to the bottom of a screen. One is told directly when to expand and
 * when to show an activity, while the other always stands open and holds its activity for a
 * minimum time. Both fixtures build and show the bar in their constructors, so a test begins with
 * a bar in a window. Time moves only as far as a test advances it, which makes states in the
 * middle of an animation readable.
 */
#include "../ScreensTest.h"
#include "Orvane/screens/bars/RVOScreenActionViewX.h"
#include "Orvane/screens/bars/RVOStaticScreenActionView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

/// As a screen puts its bar.
void pinToBottom(NSView& screen, const Ref<NSView>& bar) {
    // No top or height constraint is given, so the height that the tests read is the bar's own.
    addAutolayoutSubviews(screen, {bar});
    NSLayoutConstraint::activate({
        bar->leadingAnchor() == screen.leadingAnchor(),
        bar->trailingAnchor() == screen.trailingAnchor(),
        bar->bottomAnchor() == screen.bottomAnchor(),
    });
}

// Asks about ancestors too, because an area can be out of sight through a hidden parent while its
// own flag is unset.
bool shows(const NSView& view) {
    return !view.isHiddenOrHasHiddenAncestor();
}

Ref<BRXLinearUndeterministicProgressView> progressOf(NSView& bar) {
    return findAll<BRXLinearUndeterministicProgressView>(bar).at(0);
}

class DrivenActionBar : public ScreensTest {
protected:
    // The members below are initialised before this body runs, so the bar and the screen already
    // exist here.
    DrivenActionBar() {
        bar_->buttonStack()->addArrangedSubview(make<BRXStackButton>(BRXStackButton::Settings{.title = "Block"}));
        pinToBottom(*screen_, bar_);
        showScreen(screen_);
    }

    CGFloat height() const { return bar_->frame().size.height; }

    Ref<NSView> screen_ = views::make();
    Ref<RVOScreenActionViewX> bar_ = make<RVOScreenActionViewX>();
};

TEST_F(DrivenActionBar, ExpandsAtOnceOrOverADuration) {
    EXPECT_TRUE(bar_->isHidden());
    EXPECT_EQ(height(), 0);
    EXPECT_FALSE(bar_->expanded() || bar_->activity());

    bar_->setExpanded(true);
    settle();
    EXPECT_TRUE(shows(*bar_));
    EXPECT_EQ(height(), 80);

    // The collapse is reversed after 0.1 of its 0.3 seconds. The advance of 0.5 then passes the
    // time at which the first collapse would have ended, so a leftover completion that hides the
    // bar would be noticed.
    bar_->setExpanded(false, 0.3);
    advance(0.1);
    EXPECT_TRUE(shows(*bar_));
    bar_->setExpanded(true, 0.3);
    advance(0.5);
    EXPECT_TRUE(shows(*bar_)) << "a collapse that was reversed leaves the bar on show";
    EXPECT_EQ(height(), 80);

    bar_->setExpanded(false, 0.3);
    // Half of the 0.3 seconds, so the height must lie strictly between its ends. The next 0.3
    // brings the total to 0.45, past the end, and only then is the bar hidden.
    advance(0.15);
    EXPECT_GT(height(), 0);
    EXPECT_LT(height(), 80);
    advance(0.3);
    EXPECT_TRUE(bar_->isHidden());
    EXPECT_EQ(height(), 0);

    // A negative duration must still end at the full height.
    bar_->setExpanded(true, -1);
    settle();
    EXPECT_EQ(height(), 80);
}

TEST_F(DrivenActionBar, ShowsAnActivityInPlaceOfItsAreasAndAnnouncesIt) {
    std::vector<std::string> spoken;
    // The callback writes to spoken, which is declared first and therefore outlives the observer
    // held here.
    const auto listening = NSAccessibility::observeAccessibilityNotifications([&](auto&, auto kind, const auto& text) {
        if (kind == NSAccessibilityNotification::announcementRequested)
            spoken.push_back(text);
    });
    // The [h] tags mark the part to highlight and must not appear in the label's plain text, as
    // checked below.
    const auto left = bar_->setupLeftLabel("[h]2[/h] networks selected", brx::accent());
    const auto right = bar_->setupRightLabelPressESC();
    bar_->setupActivityLabel()->setStringValue("Blocking");
    EXPECT_FALSE(shows(*bar_->activityView()));
    bar_->setExpanded(true);
    settle();
    EXPECT_EQ(left->stringValue(), "2 networks selected");
    EXPECT_EQ(right->stringValue(), "Press esc to deselect all");

    bar_->setActivity(true);
    settle();
    EXPECT_TRUE(shows(*bar_->activityView()) && shows(*progressOf(*bar_)) && progressOf(*bar_)->isAnimating());
    EXPECT_FALSE(shows(*bar_->leftView()) || shows(*bar_->rightView()) || shows(*bar_->buttonStack()));
    EXPECT_EQ(height(), 80);
    EXPECT_EQ(progressOf(*bar_)->frame().size.height, 1);

    // Filling an area during an activity must not bring it into view over the activity.
    bar_->setupRightLabelPressESC();
    EXPECT_FALSE(shows(*bar_->rightView())) << "new content waits for the activity to end";

    // The last argument is false, so the left and right areas return while the buttons stay
    // hidden.
    bar_->setActivity(false, 0.25, false);
    advance(0.3);
    EXPECT_TRUE(shows(*bar_->leftView()) && shows(*bar_->rightView()));
    EXPECT_FALSE(shows(*bar_->activityView()) || progressOf(*bar_)->isAnimating());
    EXPECT_FALSE(shows(*bar_->buttonStack())) << "the buttons were left as they were";
    // Exactly one announcement for the start and one for the end. The spoken text is generic and
    // not the "Blocking" of the activity label.
    EXPECT_THAT(spoken, ElementsAre("Performing action", "Action finished"));
}

TEST_F(DrivenActionBar, KeepsAnActivityOnACollapsedBarOutOfSight) {
    // The activity is set while the bar has no height. It stays hidden until the bar expands, and
    // then shows without being set again.
    bar_->setActivity(true, 0.25, true);
    advance(0.3);
    EXPECT_FALSE(shows(*bar_->activityView()));
    bar_->setExpanded(true);
    settle();
    EXPECT_TRUE(shows(*bar_->activityView()));
}

TEST_F(DrivenActionBar, ReplacesTheContentOfAnArea) {
    const auto first = bar_->setupLeftLabel("First", std::nullopt);
    bar_->setupLeftLabel("Second", std::nullopt);
    // The replaced label must leave the view tree, or both texts would lie in the same area.
    EXPECT_EQ(first->superview(), nullptr);
    int clicks = 0;
    const auto link = bar_->setupRightLabelSkipForNow("skipSetup", [&](auto&) { ++clicks; });
    bar_->setExpanded(true);
    settle();
    click(*link);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(link->accessibilityIdentifier(), "skipSetup");
    EXPECT_EQ(link->stringValue(), "Skip for now");
}

class StaticActionBar : public ScreensTest {
protected:
    StaticActionBar() {
        bar_->buttonStack()->addArrangedSubview(make<BRXStackButton>(BRXStackButton::Settings{.title = "Update"}));
        bar_->setActivityFinishedHandler([this] { ends_.push_back(Clock::uptime()); });
        const auto screen = views::make();
        pinToBottom(*screen, bar_);
        show(screen);
    }

    bool showsActivity() const { return shows(*progressOf(*bar_)) && !shows(*bar_->buttonStack()); }
    // Taken before any action starts, from the same clock as the recorded ends, so that
    // differences give the time since the test began.
    TimeInterval start_ = Clock::uptime();
    std::vector<TimeInterval> ends_;
    Ref<RVOStaticScreenActionView> bar_ = make<RVOStaticScreenActionView>();
};

TEST_F(StaticActionBar, Is80HighWithItsButtonsUnderASuccessLine) {
    EXPECT_EQ(bar_->frame().size.height, 80);
    EXPECT_TRUE(shows(*bar_->buttonStack()));
    EXPECT_FALSE(shows(*progressOf(*bar_)));
    const auto line = findAll<BRXSeparator>(*bar_).at(0);
    EXPECT_EQ(pixel(*line, {100, 0.5}), rgba(brx::success()));
    bar_->actionStarted("Updating");
    settle();
    // The indicator lies at y 1, directly under the line of one point at the top, and spans the
    // whole 800.
    EXPECT_EQ(placeIn(*progressOf(*bar_), *bar_), (CGRect{0, 1, 800, 4}));
}

TEST_F(StaticActionBar, ReturnsToItsButtonsNoSoonerThanTwoSecondsAfterTheLastStart) {
    bar_->actionStarted("Updating");
    advance(0.5);
    // Finished at 0.5, before the two seconds are up, so the return is put off: still busy at 1.9,
    // back by 2.1, with the handler called at 2.0.
    bar_->actionFinished();
    EXPECT_TRUE(showsActivity());
    advance(1.4);
    EXPECT_TRUE(showsActivity());
    advance(0.2);
    EXPECT_FALSE(showsActivity());
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_NEAR(ends_[0] - start_, 2.0, 0.01);

    bar_->actionStarted("Updating");
    advance(1.5);
    // The second round begins at 2.1 and is started again at 3.6, which restarts the two seconds.
    // The end is then due at 5.6, between the checks at 5.5 and 5.7.
    bar_->actionStarted("Restarting");
    bar_->actionFinished();
    advance(1.9);
    EXPECT_TRUE(showsActivity());
    advance(0.2);
    EXPECT_FALSE(showsActivity());
    ASSERT_EQ(ends_.size(), 2u);
    EXPECT_NEAR(ends_[1] - start_, 2.1 + 1.5 + 2.0, 0.01);

    bar_->actionStarted("Updating");
    // Three seconds already exceed the minimum, so the finish takes effect at once, without any
    // advance of the clock.
    advance(3);
    EXPECT_TRUE(showsActivity());
    bar_->actionFinished();
    EXPECT_FALSE(showsActivity());
    EXPECT_EQ(ends_.size(), 3u);

    // A finish with nothing running changes nothing to see, and still tells the screen.
    bar_->actionFinished();
    bar_->actionFinished();
    EXPECT_EQ(ends_.size(), 5u);
}

TEST_F(StaticActionBar, IsRestyledThroughItsStyleWhileItExists) {
    bar_->style().apply(brx::critical(), std::nullopt, std::nullopt);
    settle();
    EXPECT_EQ(bar_->layer()->backgroundColor(), brx::critical());
    // This reference keeps the style alive after the bar is gone. Applying it then must do no
    // harm, so the style may not rely on its bar still existing.
    const Ref<RVOStaticScreenActionView::ActionStyle> style = &bar_->style();
    closeWindow();
    bar_ = nullptr;
    style->apply(brx::accent(), BRXCornerSettings::radius(4), brx::main());
}

} // namespace
} // namespace orvane

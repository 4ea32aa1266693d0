/*
 * Checks two views that draw progress, a ring with a number and a percent sign and a dial with
 * ellipses, through their labels, layout, layers and pixels. Both take progress as a fraction, and
 * their labels round it to a whole percent between 0 and 100, with NaN shown as 0. The tests that
 * measure layout or drawing first constrain the view to a fixed size and place it, so the expected
 * coordinates follow from that size.
 */
#include "Orvane/scanning/progress/ORVProgressView.h"
#include "Orvane/scanning/progress/RVODariCircularProgressView.h"
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSApplication.h"
#include "tests/support/host/HostTest.h"

#include <cmath>
#include <limits>

namespace orvane {
namespace {

using ProgressViews = HostTest;

constexpr CGFloat notANumber = std::numeric_limits<CGFloat>::quiet_NaN();

TEST_F(ProgressViews, TheRingShowsTheRoundedPercentOrACount) {
    const auto ring = make<ORVProgressView>();
    EXPECT_EQ(ring->valueLabel()->stringValue(), "0");
    EXPECT_EQ(ring->percentLabel()->stringValue(), "%");
    const std::pair<CGFloat, std::string> cases[] = {
        {0.42, "42"}, {0.994, "99"}, {0.995, "100"}, {1.7, "100"}, {-0.2, "0"}, {notANumber, "0"}, {1e300, "100"},
    };
    for (const auto& [progress, shown] : cases) {
        ring->setProgress(progress);
        EXPECT_EQ(ring->valueLabel()->stringValue(), shown) << progress;
    }

    ring->updateProgress(7);
    ring->setProgress(0.07);
    EXPECT_EQ(ring->valueLabel()->stringValue(), "7");
    // Foreign text in the label reveals whether it is written again: 0.071 rounds to 7 like 0.07
    // and must leave it alone, while 0.5 must replace it.
    ring->valueLabel()->setStringValue("untouched");
    ring->setProgress(0.071);
    EXPECT_EQ(ring->valueLabel()->stringValue(), "untouched") << "the same integer doesn't rewrite the label";
    ring->setProgress(0.5);
    EXPECT_EQ(ring->valueLabel()->stringValue(), "50");
}

TEST_F(ProgressViews, TheRingReadsItsNumberAndThenItsSignInEitherDirection) {
    using enum NSUserInterfaceLayoutDirection;
    // Compares positions in the ring's own coordinates: the number's right edge may pass the
    // sign's left edge by half a point at most.
    const auto signFollowsNumber = [](ORVProgressView& ring) {
        const CGRect number = placeIn(*ring.valueLabel(), ring), sign = placeIn(*ring.percentLabel(), ring);
        return number.maxX() <= sign.minX() + 0.5;
    };
    // The direction belongs to the shared application. It is set before the ring is made, so the
    // ring starts out right-to-left, and it changes later while the same ring is placed.
    NSApplication::shared().setUserInterfaceLayoutDirection(rightToLeft);
    const auto ring = make<ORVProgressView>();
    addExactConstraints(*ring, 224, 224);
    place(ring);
    ring->setProgress(0.42);
    settle();
    EXPECT_TRUE(signFollowsNumber(*ring)) << "42% and not %42 in right-to-left";

    NSApplication::shared().setUserInterfaceLayoutDirection(leftToRight);
    settle();
    EXPECT_TRUE(signFollowsNumber(*ring)) << "after the direction changes under a ring on show";
}

TEST_F(ProgressViews, TheRingCountsAlongAnAnimatedProgressAndSpinsOnlyWhileAnimating) {
    const auto ring = make<ORVProgressView>();
    addExactConstraints(*ring, 224, 224);
    place(ring);
    std::vector<std::string> shown;
    // A linear second makes the samples predictable: the first, at 0.2 s, shows 20, and the sixth,
    // at 1.2 s, lies past the end and shows 100.
    BRXAnimate(1, CAMediaTimingFunction::linear(), [&] { ring->animator().setValue(1, "progress"); });
    for (int frame = 0; frame < 6; ++frame) {
        advance(0.2);
        shown.push_back(ring->valueLabel()->stringValue());
    }
    EXPECT_EQ(shown.front(), "20");
    EXPECT_EQ(shown.back(), "100");

    // Counting up doesn't make the ring spin; that takes startAnimating().
    EXPECT_FALSE(ring->isSpinning());
    ring->startAnimating();
    EXPECT_TRUE(ring->isSpinning());
    ring->restartAnimating();
    EXPECT_TRUE(ring->isSpinning());
    ring->stopAnimating();
    EXPECT_FALSE(ring->isSpinning());
}

TEST_F(ProgressViews, BothShapesOfTheRingShareTheRadiusOfTheThickerLine) {
    const auto ring = make<ORVProgressView>();
    addExactConstraints(*ring, 224, 224);
    place(ring);
    // Half the width of the path's bounding box is the radius, because the box leaves out the
    // line's thickness. Without a shape layer the result is -1, which fails the comparisons below.
    const auto radiusOfTrack = [&] {
        settle();
        // The circle is the one shape of the view's own layer.
        for (const auto& sublayer : ring->layer()->sublayers()) {
            if (const auto shape = dynamic_cast<CAShapeLayer*>(sublayer.get()))
                return shape->path().boundingBox().width() / 2;
        }
        return CGFloat(-1);
    };
    // The radius is half the side less half the thicker line. With a line of 5 that is 112 - 2.5 =
    // 109.5; the initial 110.5 corresponds to a line of 3.
    EXPECT_NEAR(radiusOfTrack(), 110.5, 0.01);
    ring->setBackgroundLineWidth(5);
    EXPECT_NEAR(radiusOfTrack(), 109.5, 0.01);
    // One pixel lies on the circle and the other 9.5 points further in, well beyond the 2.5 that
    // half the line covers.
    EXPECT_NE(pixel(*ring, {112, 112 + 109.5}), pixel(*ring, {112, 112 + 100})) << "the circle is drawn";
}

TEST_F(ProgressViews, TheDialWritesItsPercentAndDrivesItsEllipses) {
    const auto dial = make<RVODariCircularProgressView>();
    addExactConstraints(*dial, 200, 200);
    place(dial);
    std::vector<std::pair<CGFloat, std::string>> changes;
    dial->progressChanged = [&](CGFloat progress, const std::string& text) { changes.emplace_back(progress, text); };

    // 0.004 still rounds to 0% but already starts the ellipses: they follow the raw value and not
    // the text.
    dial->setProgress(0.004);
    EXPECT_EQ(dial->label()->stringValue(), "0%");
    EXPECT_TRUE(dial->elipses()->isAnimating()) << "started by any positive progress";
    dial->setProgress(0.005);
    EXPECT_EQ(dial->label()->stringValue(), "1%");
    dial->setProgress(1.2);
    EXPECT_EQ(dial->label()->stringValue(), "100%");
    EXPECT_TRUE(dial->elipses()->isFinished());
    EXPECT_EQ(dial->innerProgressView()->progress(), 1);
    dial->setProgress(notANumber);
    EXPECT_EQ(dial->label()->stringValue(), "0%");
    EXPECT_TRUE(dial->elipses()->isFinished()) << "left as it was";
    ASSERT_EQ(changes.size(), 4u);
    // The callback gets the raw progress with the clamped text. The fourth entry isn't compared,
    // since it holds NaN, which equals nothing.
    EXPECT_EQ(changes[2], (std::pair<CGFloat, std::string>{1.2, "100%"})) << "the progress as it was set";

    settle();
    // The parts are nested by equal margins: 12 on both sides leaves 200 - 24 = 176, and 32 leaves
    // 200 - 64 = 136.
    EXPECT_EQ(placeIn(*dial->outerProgressView(), *dial), (CGRect{0, 0, 200, 200}));
    EXPECT_EQ(placeIn(*dial->innerProgressView(), *dial), (CGRect{12, 12, 176, 176}));
    EXPECT_EQ(placeIn(*dial->elipses(), *dial), (CGRect{32, 32, 136, 136}));
    EXPECT_EQ(dial->accessibilityRole(), NSAccessibilityRole::progressIndicator);

    dial->setPlainProgressBar();
    dial->setProgress(0.3);
    // The label keeps the 0% that NaN left there, while the callback still receives the new text.
    EXPECT_EQ(dial->label()->stringValue(), "0%") << "no longer written";
    EXPECT_EQ(changes.back().second, "30%");
    EXPECT_TRUE(dial->label()->isHidden());
    EXPECT_TRUE(dial->elipses()->isHidden());
    for (const auto& ring : {dial->innerProgressView(), dial->outerProgressView()}) {
        EXPECT_EQ(ring->progressLine().width, 3);
        EXPECT_EQ(ring->backgroundLine().width, 3);
    }
    EXPECT_EQ(std::get<double>(dial->accessibilityValue()), 0.3);
}

} // namespace
} // namespace orvane

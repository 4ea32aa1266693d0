/*
 * Starts the kit's progress views and animations, moves time on with advance(), and checks the
 * phases reported, the pixels drawn or the values reached. Phase handlers write into local lists,
 * which are compared as a whole, so a missing or repeated start or finish shows up. Several tests
 * stop, restart or release something halfway, since what a caller is told then is the point of
 * them.
 */
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/animation/BRXLinearAnimationContext.h"
#include "host/BrenvaUIKit/animation/BRXPropertyAnimatableView.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/progress/BRXElipsesAnimation.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

using KitProgress = UITest;
using Phases = std::vector<BRXAnimationPhases>;
using enum BRXAnimationPhases;

TEST_F(KitProgress, AMarkFinishesLaterWhateverBecomesOfIt) {
    Phases first, second;
    auto mark = make<BRXStatusView>(BRXStatusView::State::success);
    mark->startAnimatingWithPhaseHandler([&](auto phase) { first.push_back(phase); });
    // The second start comes while the first is running. Its handler must get the same start and
    // finish as the first one's.
    mark->startAnimatingWithPhaseHandler([&](auto phase) { second.push_back(phase); });
    mark->stopAnimating();
    // Neither the stop nor the release of the last reference held here may swallow the finish. It
    // also mustn't come early: after settling, only the start has been reported.
    mark = nullptr;
    settle();
    EXPECT_EQ(first, Phases{start});
    advance(2);
    EXPECT_EQ(first, (Phases{start, finish}));
    EXPECT_EQ(second, first);
}

TEST_F(KitProgress, AMeterLightsWholeDashesAndClampsItsValue) {
    const auto meter = make<BRXLinearProgressView>();
    addExactConstraints(*meter, 112, 6);
    meter->setProgressLine({{.color = NSColor::white(),
                             .width = 4,
                             .cap = CGLineCap::round,
                             .pattern = {0, 12},
                             .patternModification = BRXLinePatternModification::resizePatternDashes,
                             .patternCount = 3}});
    // Both ends of the gradient are the same red, so a lit pixel has exactly one colour to compare
    // with wherever it lies.
    meter->setProgressGradient(BRXGradient{{NSColor::red(), NSColor::red()}});
    place(meter);
    for (const auto& [progress, expected] :
         {std::pair(-1.0, "....."), {1.0 / 3, "x...."}, {2.0 / 3, "x.x.."}, {7.0, "x.x.x"}, {std::nan(""), "....."}}) {
        meter->setProgress(progress);
        std::string lit;
        // The samples at 16, 56 and 96 fall on the three dashes, those at 36 and 76 into the gaps
        // between them. At 2/3 two dashes are lit, which reads "x.x..". Values below 0 and NaN
        // light nothing, and 7 counts as full.
        for (const CGFloat x : {16, 36, 56, 76, 96})
            lit += pixel(*meter, {x, 3}) == rgba(NSColor::red()) ? 'x' : '.';
        EXPECT_EQ(lit, expected) << progress;
    }
}

TEST_F(KitProgress, ASpinnerStartedOutsideAWindowTurnsClockwiseAndStaysResetOnceStopped) {
    const auto ring = make<BRXCircularProgressView>();
    addExactConstraints(*ring, 104, 104);
    ring->setProgress(0.25);
    // The animation is started before the view has a window and has to run once it gets one.
    ring->startAnimating();
    place(ring);
    // The ring's centre is at 52, 52, so the two samples at 87 and 17 lie 35 points to either side
    // of it in height. An arc of a quarter circle covers one of them at a time.
    const auto isLit = [&](CGFloat y) { return pixel(*ring, {87, y}) == rgba(brx::accent()); };
    advance(1.25);
    // Starting again while it turns must not throw the arc back to its first position.
    ring->startAnimating();
    EXPECT_FALSE(isLit(87));
    EXPECT_TRUE(isLit(17));
    ring->stopAnimating();
    // After a stop, restarting must not set the ring going: a quarter of a second later the arc is
    // still in its resting place.
    ring->restartAnimating();
    advance(0.25);
    EXPECT_TRUE(isLit(87));
    EXPECT_FALSE(isLit(17));
}

TEST_F(KitProgress, TheEllipsesDriftApartWhileWorkingAndSettleIntoOneCircle) {
    const auto ellipses = make<BRXElipsesAnimation>();
    addExactConstraints(*ellipses, 96, 96);
    const auto angles = [&] {
        std::vector<CGFloat> angles;
        for (const auto& layer : ellipses->layer()->sublayers())
            if (layer->presentation()->opacity() > 0)
                angles.push_back(TransformComponents(layer->presentation()->transform()).rotation);
        return angles;
    };
    ellipses->startAnimating();
    place(ellipses);
    advance(0.5);
    const auto working = angles();
    // The checks below index three entries, so the test has to end here if there are fewer.
    ASSERT_EQ(working.size(), 3u);
    EXPECT_GT(std::abs(working[0] - working[1]), 0.1);
    EXPECT_GT(std::abs(working[1] - working[2]), 0.1);
    ellipses->finish();
    advance(1);
    // One ellipse is left visible, and it has to be back at exactly 0, not merely close to it.
    EXPECT_EQ(angles(), std::vector<CGFloat>{0});
}

TEST_F(KitProgress, ALinearAnimationRunsEveryFrameAndFinishesOnlyIfNotStopped) {
    int frames = 0;
    Phases phases;
    const auto animation = make<BRXLinearAnimationContext>(30);
    animation->block = [&](int) { ++frames; };
    animation->phaseHandler = [&](auto phase) { phases.push_back(phase); };
    animation->startAnimating();
    advance(2);
    // The frames are counted before the second run starts, as that run would add its own.
    EXPECT_EQ(frames, 30);
    animation->startAnimating();
    advance(0.1);
    // The stopped run reports its start but never a finish, so the list ends with a start.
    animation->stopAnimating();
    advance(2);
    EXPECT_EQ(phases, (Phases{start, finish, start}));
}

TEST_F(KitProgress, APropertyGlidesUntilItIsSetDirectly) {
    struct Gauge : BRXPropertyAnimatableView {
        Gauge() {
            addAnimatableProperty(
                "level", [this] { return level; }, [this](CGFloat value) { setLevel(value); });
        }
        void setLevel(CGFloat value) {
            // The animation's own steps come through this setter as well. A cancel from inside
            // such a step must not end the glide, or the level would not be near 50 at half time.
            cancelAnimation("level");
            level = value;
        }
        CGFloat level = 0;
    };
    const auto gauge = make<Gauge>();
    int completions = 0;
    BRXAnimate(
        1, CAMediaTimingFunction::linear(), [&] { gauge->animator().setValue(100, "level"); }, [&] { ++completions; });
    advance(0.5);
    // Linear timing from 0 to 100 over one second gives 50 after half of it, with 2 to spare for
    // the frame it falls on.
    EXPECT_NEAR(gauge->level, 50, 2);
    EXPECT_EQ(completions, 0);
    // The direct value ends the glide and stays, but the completion still comes, and only once.
    gauge->setLevel(7);
    advance(1);
    EXPECT_EQ(gauge->level, 7);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace orvane

/*
 * Plays numbered assets in an animation view by stepping the test clock, and checks which frame is
 * on show after a tick and how a run reports its end. Callbacks from noteEnd add to the shared
 * string ends: a plus for a run that finished, a minus for one cut short. Around that, the tests
 * vary timing curves, repeat modes, frame rates, decoded frames, visibility, and callbacks that
 * start another run or release the view.
 */
#include "AnimatedImage/AIConfig.h"
#include "AnimatedImageTest.h"

#include <limits>

namespace orvane {
namespace {

using AnimationPlayback = AnimatedImageTest;

constexpr double infinity = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();

AIAbsoluteAnimation linearRun(double from, double to, double duration) {
    return {from, to, AITimingFunction::linear, duration};
}

TEST_F(AnimationPlayback, EachAnimationShowsItsFramesAndEndsATickAfterTheLast) {
    const auto view = showAsset(nullptr);
    // Checks one run from a fresh asset. It steps as many ticks as there are expected frames, sees
    // that no end has been reported yet, and takes one more tick for the callback. An empty list
    // therefore still demands an end, and not during the call to animate.
    const auto expectRun = [&](std::int64_t count, const AIAnimationProtocol& animation, AIRepeatMode mode,
                               const Frames& expected) {
        SCOPED_TRACE(testing::PrintToString(expected));
        // The asset is set before the string is cleared because it cuts short a run still going,
        // such as the indefinite one, and that run's minus must not count here.
        view->setAsset(numberedAsset(count));
        ends.clear();
        view->animate(animation, mode, noteEnd());
        EXPECT_EQ(play(*view, static_cast<int>(expected.size())), expected);
        EXPECT_EQ(ends, "");
        advance(tick);
        EXPECT_EQ(ends, mode == AIRepeatMode::indefinetly ? "" : "+");
    };
    // Over 16 frames, a linear curve in quarter steps reaches 4, 8, 12 and 16, the last limited to
    // 15. Easing in squares the quarters, giving 1, 4, 9 and 15.
    const auto shaped = [](const AITimingFunction& function) { return AIAbsoluteAnimation(0, 1, function, 0.45); };
    const AIRepeatMode once = AIRepeatMode::once;

    expectRun(5, AIConstantAnimation(), once, {1, 2, 3, 4});
    expectRun(3, AIConstantAnimation(), AIRepeatMode::count(2), {1, 2, 0, 1, 2});
    expectRun(3, AIConstantAnimation(), AIRepeatMode::count(0), {});
    expectRun(3, AIConstantAnimation(), AIRepeatMode::indefinetly, {1, 2, 0, 1, 2, 0, 1});
    expectRun(16, shaped(AITimingFunction::linear), once, {4, 8, 12, 15});
    expectRun(16, shaped(AITimingFunction::easeIn), once, {1, 4, 9, 15});
    expectRun(16, shaped(AITimingFunction::easeOut), once, {7, 12, 15});
    expectRun(16, shaped(AITimingFunction::easeInOut), once, {2, 8, 14, 15});
    expectRun(16, linearRun(1, 0.5, 0.2), AIRepeatMode::count(2), {12, 8, 8, 12, 8});
    // A negative or undefined duration leaves just the final frame, a target beyond 1 stops at the
    // last one, and a start that is not a number shows none. The end is still reported.
    expectRun(16, linearRun(0, 0.5, -1), once, {8});
    expectRun(16, linearRun(0, 1e300, nan), once, {15});
    expectRun(16, linearRun(nan, -infinity, 0.1), once, {});
}

TEST_F(AnimationPlayback, NoMoreThanSixtyFramesPlayASecondAndNoneWithoutARate) {
    const auto view = showAsset(nullptr);
    // The second value is the frame reached after a tenth of a second: 20 a second gives 2, while
    // 120 and infinity are held to 60, giving 6. A rate of 1e-40 is above zero but would need 1e40
    // seconds for one frame.
    for (const auto& [rate, reached] : {std::pair(20.0, 2), {120, 6}, {infinity, 6}, {0, 0}, {nan, 0}, {1e-40, 0}}) {
        view->setAsset(numberedAsset(10, static_cast<float>(rate)));
        view->animate(AIConstantAnimation(), AIRepeatMode::once);
        advance(0.1);
        EXPECT_EQ(view->currentFrameIndex(), reached) << rate;
    }
}

TEST_F(AnimationPlayback, PreloadingTakesOnlyTheFramesOfTheRunAndEndsForAnyDuration) {
    const auto asset = numberedAsset(8);
    const auto view = showAsset(asset);
    // Half way through 8 frames is frame 4, and quarter steps go on to 6 and 7. With frame 0
    // already on show, that makes the four marks expected below.
    view->prepare(linearRun(0.5, 1, 0.2));
    // These runs span the whole asset for an enormous time. They have to return, and must not load
    // frames 1, 2, 3 or 5.
    for (const double duration : {1e15, 1e300, infinity})
        view->prepare(linearRun(0, 1, duration));
    settle();
    std::string loaded;
    for (const auto& frame : asset->frames())
        loaded += frame->texture() ? 'x' : '.';
    EXPECT_EQ(loaded, "x...x.xx");
}

TEST_F(AnimationPlayback, FramesTooLargeForTheBudgetAreDecodedAheadAndLetGoBehind) {
    // Room for three frames of 4 by 4 pixels.
    const auto budget = std::exchange(AIConfig::decodedFramesBudget, 3 * 4 * 4 * 4);
    const auto asset = numberedAsset(10);
    const auto view = showAsset(asset);
    const auto decoded = [&] {
        std::string loaded;
        for (const auto& frame : asset->frames())
            loaded += frame->texture() ? 'x' : '.';
        return loaded;
    };
    view->animate(AIConstantAnimation(), AIRepeatMode::indefinetly);
    settle();
    EXPECT_EQ(decoded(), "xxx.......");
    Frames shown;
    for (int step = 0; step < 14; ++step) {
        // Decoding and release are checked after a single step at a time, so the limit of three
        // frames has to hold at each tick, also where the run wraps from 9 to 0.
        shown.push_back(play(*view, 1).front());
        EXPECT_LE(std::ranges::count(decoded(), 'x'), 3) << decoded();
    }
    EXPECT_EQ(shown, (Frames{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4}));
    // Frame 4 is on show, with 5 and 6 decoded ahead and those behind let go.
    EXPECT_EQ(decoded(), "....xxx...");
    // The budget is shared by the whole process, so the old value goes back for the tests that
    // follow.
    AIConfig::decodedFramesBudget = budget;
}

TEST_F(AnimationPlayback, FrameNumbersAndProgressAreLimitedToTheAsset) {
    const auto view = showAsset(numberedAsset(10), AIFrameIndex::exact(25));
    EXPECT_EQ(shownFrame(*view), 9);
    EXPECT_EQ(view->animationDuration(), 1);
    // Progress spans the gaps between frames, so 0.5 of 9 is 4.5, cut down to frame 4. The
    // progress read back is then 4 / 9, not the 0.5 that was set. Values out of range go to the
    // nearer end, and NaN to the start.
    for (const auto& [progress, frame] : {std::pair(-3.0, 0), {infinity, 9}, {nan, 0}, {1e300, 9}, {0.5, 4}}) {
        view->setAnimationProgress(progress);
        EXPECT_EQ(shownFrame(*view), frame) << progress;
        EXPECT_EQ(view->currentProgress(), frame / 9.0);
    }
    // The current index, 4, does not exist in an asset of 3 frames, so it is limited to 2.
    view->setAsset(numberedAsset(3), AIFrameIndex::current);
    EXPECT_EQ(shownFrame(*view), 2);

    // An asset without frames and no asset at all behave alike: requests are accepted, the index
    // stays 0, and a run ends as unfinished without waiting for a tick.
    for (const auto& empty : {numberedAsset(0), Ref<AIAsset>()}) {
        view->setAsset(empty, AIFrameIndex::last);
        view->setAnimationProgress(-1);
        view->animate(AIConstantAnimation(), AIRepeatMode::once, noteEnd());
        EXPECT_EQ(view->currentFrameIndex(), 0);
        EXPECT_FALSE(view->pixelSize());
    }
    EXPECT_EQ(ends, "--");
    EXPECT_EQ(view->animationFramerate(), 30);
    EXPECT_EQ(view->intrinsicContentSize().width, NSView::noIntrinsicMetric);
}

TEST_F(AnimationPlayback, AFrameThatIsNotLoadedHoldsTheAnimationButNotTheNextAsset) {
    const auto asset = numberedAsset(6);
    const auto view = showAsset(asset);
    view->animate(AIConstantAnimation(), AIRepeatMode::once);
    settle();
    // With the textures gone, a tick whose next frame is not ready repeats the one on show, so the
    // sequence starts at 0 and shows 2 and 4 twice. The run resumes where it waited instead of
    // skipping ahead.
    view->releaseFrames();
    EXPECT_EQ(play(*view, 7), (Frames{0, 1, 2, 2, 3, 4, 4}));

    view->setAsset(numberedAsset(3));
    view->animate(AIConstantAnimation(), AIRepeatMode::once, noteEnd());
    EXPECT_EQ(play(*view, 3), (Frames{1, 2, 2}));
    EXPECT_EQ(ends, "+");
}

TEST_F(AnimationPlayback, ARunEndsOnItsOwnFrameWhateverWasShownInBetween) {
    const auto view = showAsset(numberedAsset(4));
    const std::function<void()> interruptions[] = {
        [] {},
        [&] { view->setAsset(numberedAsset(4)); },
        [&] { view->setAnimationFrame(AIFrameIndex::first); },
    };
    for (const auto& interrupt : interruptions) {
        interrupt();
        view->animate(linearRun(0, 1, 0), AIRepeatMode::once, noteEnd());
        EXPECT_EQ(play(*view, 2), (Frames{3, 3}));
    }
    EXPECT_EQ(ends, "+++");
}

TEST_F(AnimationPlayback, ItPausesWhileTheViewItselfIsAwayAndRestsOnceItHasEnded) {
    const auto view = showAsset(numberedAsset(6));
    const Ref backdrop = view->superview();
    const auto frameAfterATick = [&] {
        advance(tick);
        return view->currentFrameIndex();
    };
    view->setHidden(true);
    view->animate(AIConstantAnimation(), AIRepeatMode::once, noteEnd());
    EXPECT_EQ(frameAfterATick(), 0);
    view->setHidden(false);
    EXPECT_EQ(frameAfterATick(), 1);
    view->setHidden(true);
    EXPECT_EQ(frameAfterATick(), 1);
    // Unhidden but in no window, the view still waits at frame 1. Removal does not end the run,
    // which goes on once the view is back.
    view->removeFromSuperview();
    view->setHidden(false);
    EXPECT_EQ(frameAfterATick(), 1);
    backdrop->addSubview(view);
    // Hiding the parent does not pause the run, unlike hiding the view itself.
    backdrop->setHidden(true);
    EXPECT_EQ(frameAfterATick(), 2);

    advance(1);
    backdrop->setHidden(false);
    settle();
    EXPECT_EQ(ends, "+");
    EXPECT_EQ(shownFrame(*view), 5);
    // No timer may be left once the run is over, or an idle view would keep waking the run loop.
    EXPECT_FALSE(RunLoop::main().nextFireTime());
}

TEST_F(AnimationPlayback, ACallbackMayStartAnotherAnimationHoweverItsOwnEnded) {
    const auto view = showAsset(nullptr);
    const auto start = [&](AIAnimationView::Callback callback) {
        view->animate(AIConstantAnimation(), AIRepeatMode::once, std::move(callback));
    };
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "first+next+"},
        {[&] { view->stop(); }, "first-next+"},
        {[&] { start(noteEnd("rival")); }, "first-rival-next+"},
        {[&] { view->setAsset(numberedAsset(2)); }, "first-next-"},
    };
    for (const auto& [interrupt, expected] : cases) {
        ends.clear();
        view->setAsset(numberedAsset(4));
        // However the first run ended, its callback stops the view and starts another. The rival
        // is already in place when this callback comes, so it is cut short before the next run
        // takes over. Changing the asset also ends a run started from within that change.
        start([&](bool finished) {
            noteEnd("first")(finished);
            view->stop();
            start(noteEnd("next"));
        });
        advance(tick);
        interrupt();
        advance(2);
        EXPECT_EQ(ends, expected);
    }
}

TEST_F(AnimationPlayback, ACallbackMayReleaseTheViewAndIsToldWhenTheViewGoes) {
    for (const bool runsToItsEnd : {true, false}) {
        // Kept weak so that the test does not hold the view alive. Removing it from its parent in
        // the callback lets it go while its own run is ending; when the window closes instead, the
        // callback gets a minus and has to ask whether the view is still there.
        const Weak<AIAnimationView> view = showAsset(numberedAsset(2));
        view.get()->animate(AIConstantAnimation(), AIRepeatMode::once, [&](bool finished) {
            noteEnd()(finished);
            if (view)
                view.get()->removeFromSuperview();
        });
        runsToItsEnd ? advance(1) : closeWindow();
        EXPECT_FALSE(view);
    }
    EXPECT_EQ(ends, "+-");
}

} // namespace
} // namespace orvane

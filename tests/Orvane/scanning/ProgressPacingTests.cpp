/*
 * Checks how progress is paced while the end of the work is unknown: a counter climbs along a
 * curve towards 0.99, and a fill-up takes it to 1 and reports completion. The fake work timer
 * begins its fill-up once its minimum time has passed and the work is reported done, whichever
 * comes later. Time moves by the test clock, with a beat of a thirtieth of a second by default.
 */
#include "Orvane/scanning/progress/ORVFakeWorkProgressTimer.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

using ProgressPacing = UITest;

constexpr double tick = 1.0 / 30;

/// The curve as the counter works it out, after `ticks` ticks at the default pace.
double curveAfter(int ticks, double almostDone = 3.0) {
    // Added up tick by tick, as a product could round differently and the tests compare exact
    // doubles. At a time of 3 with the default pace, one half is raised to the power, giving about
    // 0.091, so the result is 0.99 - 0.09 = 0.90.
    double time = 0;
    for (int i = 0; i < ticks; ++i)
        time = time + tick;
    return 0.99 - 0.99 * std::pow(almostDone / (time + almostDone), 3.4595);
}

// Holds what the callbacks delivered, in order. They write through references, so a recorder has
// to live as long as calls may come.
struct Recorder {
    std::vector<CGFloat> values;
    int completions = 0;
};

TEST_F(ProgressPacing, TheCounterClimbsTowardsButNeverReaches99Percent) {
    Recorder seen;
    const auto counter = make<RVOInfiniteDeterministicProgressCounter>([&](CGFloat p) { seen.values.push_back(p); });
    advance(1);
    EXPECT_TRUE(seen.values.empty()) << "nothing before the start";

    counter->start();
    advance(tick);
    ASSERT_EQ(seen.values.size(), 1u);
    EXPECT_NEAR(seen.values[0], 0.0371, 1e-4);
    advance(3 - tick);
    ASSERT_EQ(seen.values.size(), 90u);
    EXPECT_EQ(seen.values[29], curveAfter(30)) << "the same doubles, in the same order";
    EXPECT_NEAR(seen.values[29], 0.624, 1e-3);
    EXPECT_NEAR(seen.values[89], 0.900, 1e-3);
    EXPECT_TRUE(std::ranges::is_sorted(seen.values));

    counter->start();
    advance(tick);
    // One more value and not two, so the second start added no second timer.
    EXPECT_EQ(seen.values.size(), 91u) << "a second start changes nothing";
    advance(60);
    EXPECT_LT(seen.values.back(), 0.99);

    counter->stop();
    const std::size_t count = seen.values.size();
    advance(1);
    EXPECT_EQ(seen.values.size(), count);
    counter->start();
    advance(tick);
    EXPECT_EQ(seen.values.back(), seen.values.front()) << "a start after a stop begins again";
}

TEST_F(ProgressPacing, AFillUpReachesExactlyOneAndCompletesOnce) {
    Recorder seen;
    const auto counter = make<RVOInfiniteDeterministicProgressCounter>([&](CGFloat p) { seen.values.push_back(p); });
    counter->start();
    advance(30 * tick);
    const double from = seen.values.back();
    counter->fillUp(0.5, [&] { ++seen.completions; });
    advance(2);
    const std::vector<CGFloat> fill(seen.values.begin() + 30, seen.values.end());
    // Half a second is 15 ticks, and a 16th comes if the summed thirtieths fall just short of 0.5.
    ASSERT_GE(fill.size(), 15u);
    ASSERT_LE(fill.size(), 16u) << "the elapsed time is a running sum of thirtieths";
    EXPECT_EQ(fill.back(), 1.0);
    EXPECT_GT(fill.front(), from);
    EXPECT_EQ(seen.completions, 1);
    EXPECT_FALSE(counter->isRunning());
}

TEST_F(ProgressPacing, TheCounterHonoursItsSettingsAndItsStops) {
    Recorder seen;
    const auto counter = make<RVOInfiniteDeterministicProgressCounter>([&](CGFloat p) { seen.values.push_back(p); });
    // With a duration of 0 the subtracted term is 0 at any time after the start, so the curve
    // stands at 0.99 from the first tick.
    counter->setAlmostDoneDuration(0);
    counter->fillUp(0.5, [&] { ++seen.completions; });
    counter->start();
    advance(10 * tick);
    EXPECT_EQ(seen.values, std::vector<CGFloat>(10, 0.99)) << "the early fill-up was dropped by the start";

    counter->fillUp(0.5, [&] { ++seen.completions; });
    // This is 5 of the fill-up's 15 ticks, so the stop falls in its course and must drop the
    // completion.
    advance(5 * tick);
    counter->stop();
    advance(1);
    EXPECT_EQ(seen.completions, 0) << "stopped during the fill-up";

    // A longer step per tick, at the same beat.
    seen.values.clear();
    counter->setAlmostDoneDuration(3);
    counter->setTimeInterval(2 * tick);
    counter->start();
    advance(4 * tick);
    EXPECT_EQ(seen.values.size(), 2u);
    // The running timer keeps its beat of two ticks, but the step added to the time changes at
    // once: 2 + 2 + 1 = 5 ticks, hence curveAfter(5).
    counter->setTimeInterval(tick);
    advance(2 * tick);
    ASSERT_EQ(seen.values.size(), 3u);
    EXPECT_EQ(seen.values[2], curveAfter(5));
}

TEST_F(ProgressPacing, FakeWorkEndsAtTheLaterOfItsMinimumAndTheWorkBeingDone) {
    // In turn, the minimum comes last, the work comes last, and the work is reported before the
    // start, which a new timer has to remember.
    const struct { double minimum, workDone, fillBegins; } cases[] = {{4, 1, 4}, {1, 4, 4}, {2, -1, 2}};
    for (const auto& test : cases) {
        const auto work = make<ORVFakeWorkProgressTimer>();
        Recorder seen;
        double completedAt = -1, now = 0;
        if (test.workDone < 0)
            work->notifyWorkDone(); // Before the start.
        work->start(
            test.minimum, 3, [&](CGFloat p) { seen.values.push_back(p); },
            [&] {
                ++seen.completions;
                completedAt = now;
            });
        while (now < 8) {
            // The sum of thirtieths may miss a whole second by a hair, hence the tolerance. A
            // workDone of -1 never matches.
            if (std::abs(now - test.workDone) < 1e-9)
                work->notifyWorkDone();
            advance(tick);
            now += tick;
        }
        EXPECT_EQ(seen.completions, 1) << test.minimum;
        // The fill-up takes half a second. The recorded time can lag the clock by a tick, as now
        // is raised after the advance.
        EXPECT_NEAR(completedAt, test.fillBegins + 0.5, 2 * tick) << test.minimum;
        EXPECT_EQ(seen.values.back(), 1.0);
        const auto count = seen.values.size();
        work->notifyWorkDone();
        advance(2);
        EXPECT_EQ(seen.values.size(), count) << "done already";
        EXPECT_EQ(seen.completions, 1);
    }
}

TEST_F(ProgressPacing, AFreshStartOrAClearLeavesNothingOfTheRunBefore) {
    const auto work = make<ORVFakeWorkProgressTimer>();
    Recorder first, second;
    work->start(
        1, 3, [&](CGFloat p) { first.values.push_back(p); }, [&] { ++first.completions; });
    work->notifyWorkDone();
    advance(0.5);
    work->start(
        3, 3, [&](CGFloat p) { second.values.push_back(p); }, [&] { ++second.completions; });
    // This passes the first run's minimum of 1 s, and its work was already reported done, so
    // either one left over would show.
    advance(2);
    EXPECT_EQ(first.values.size(), 15u) << "the first run stopped at the new start";
    EXPECT_EQ(second.completions, 0) << "neither the earlier timer nor the earlier work ends the new run";
    // Now 6 s into the second run and past its minimum of 3 s, it must still wait for its own
    // work.
    advance(4);
    EXPECT_EQ(second.completions, 0);
    EXPECT_LT(second.values.back(), 0.99);
    work->notifyWorkDone();
    advance(1);
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(first.completions, 0);

    // A clear from inside the progress, and one from inside the completion.
    Recorder third;
    work->start(
        0, 3,
        [&](CGFloat p) {
            third.values.push_back(p);
            // The clear comes from inside the progress callback, and no value may follow the
            // third.
            if (third.values.size() == 3)
                work->clear();
        },
        [&] { ++third.completions; });
    advance(1);
    EXPECT_EQ(third.values.size(), 3u);
    work->start(0, 3, nullptr, [&] {
        ++third.completions;
        work->clear();
    });
    work->notifyWorkDone();
    advance(1);
    EXPECT_EQ(third.completions, 1);
}

TEST_F(ProgressPacing, AFinishedRunDoesNotKeepItsTimerAlive) {
    Weak<ORVFakeWorkProgressTimer> released;
    int completions = 0;
    {
        const auto work = make<ORVFakeWorkProgressTimer>();
        released = work;
        work->start(0.2, 3, nullptr, [&] { ++completions; });
        work->notifyWorkDone();
        // The minimum of 0.2 s and the fill-up of 0.5 s both end within this second.
        advance(1);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(released) << "the completion held it";

    // Let go of while it runs: no more values.
    int values = 0;
    {
        const auto work = make<ORVFakeWorkProgressTimer>();
        work->start(
            1, 3, [&](CGFloat) { ++values; }, [&] { ++completions; });
        // The test's own reference goes at the end of this block, halfway through the minimum
        // time.
        advance(0.5);
    }
    const int seen = values;
    advance(2);
    EXPECT_EQ(values, seen);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace orvane

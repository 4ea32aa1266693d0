/*
 * Checks how a ProgressTimer paces what a scan screen shows: progress is held back to the share of
 * a minimal duration that has passed, and the screen's finish comes a quarter of a second before
 * the delegate's. A recording screen logs the timer's calls in order, and a small delegate
 * forwards the finish to a lambda. The tests move time with advance(), feed the timer through
 * update() and setOperationFinished(), and then compare the log. The later ones cover lifetime:
 * stopping or releasing the timer, also from inside its own callbacks, must leave nothing waiting
 * in the main run loop.
 */
#include "Orvane/scanning/screens/ProgressTimer.h"
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutQuorl.h"
#include "platform/views/NSViewClassRegistry.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using ProgressTimerPacing = UITest;

/// A screen that writes down what it is asked to show.
class RecordingScreen final : public NSView, public ScreenViewForScanningProtocol {
public:
    std::vector<std::pair<CGFloat, double>> progress;
    // Activities and progress share one list so that their order can be checked. std::to_string
    // writes six decimals, so full progress reads "progress 1.000000".
    std::vector<std::string> events;
    std::function<void(CGFloat)> onProgress;

    void setIllustration(Ref<NSImage>, IllustrationSize) override {}
    Ref<BRXTextField> setCurrentActivity(const std::string& activity, const std::optional<std::string>&) override {
        events.push_back("activity '" + activity + "'");
        return nullptr;
    }
    Ref<BRXTextField> setCurrentActivityDetail(const std::string&, const std::optional<std::string>&) override {
        return nullptr;
    }
    void setProgressAnimation(ScanAnimationKind) override {}
    void setCentralTitle(const std::string&) override {}
    void setCentralProgressHidden(bool) override {}
    void setProgress(CGFloat value, double duration) override {
        progress.emplace_back(value, duration);
        events.push_back("progress " + std::to_string(value));
        // The callback runs after the value is recorded, so a test that stops or drops the timer
        // here still finds that last push in both lists.
        if (onProgress)
            onProgress(value);
    }
    void setItemCount(std::uint64_t) override {}
    void setAnimating(bool) override {}
    void setProgressLabel(const std::string&) override {}
    void setup(const std::optional<std::string>&, const std::optional<std::string>&) override {}
    void setupBackButton(const Reporting&, Predicate, const std::optional<std::string>&,
                         const std::vector<std::string>&) override {}
    void setupSettingsButton(const std::string&, const Reporting&, Predicate) override {}
    void setCTA(const std::optional<std::string>&, BRXStatefulView::ActionBlock) override {}
};

// Turns the finish into a call of a lambda. onFinish_ is called without a check, so it must hold a
// function: an empty std::function would throw std::bad_function_call.
class Delegate final : public Object, public ProgressTimerDelegate {
public:
    explicit Delegate(std::function<void()> onFinish) : onFinish_(std::move(onFinish)) {}
    void progressTimerDidFinish() override { onFinish_(); }

private:
    std::function<void()> onFinish_;
};

// Adds 0.1 repeatedly instead of dividing, because the rounding of the sum decides the result. Ten
// additions give slightly less than 1, so a duration of 1 takes 11 ticks; twenty give slightly
// more than 2, so 2 takes 20. A duration of 0 takes none.
int ticksToReach(double duration) {
    double elapsed = 0;
    int ticks = 0;
    while (elapsed < duration) {
        elapsed = elapsed + 0.1;
        ++ticks;
    }
    return ticks;
}

TEST_F(ProgressTimerPacing, TheScreenNeverShowsMoreThanTheShareOfTheMinimalDurationThatHasPassed) {
    const auto screen = make<RecordingScreen>();
    const auto timer = make<ProgressTimer>(10);
    timer->setup(nullptr, screen);
    timer->startTimer();
    ASSERT_EQ(screen->progress.size(), 1u);
    EXPECT_EQ(screen->progress[0], (std::pair<CGFloat, double>{0, 0.35}));

    advance(2);
    // The operation is complete after 2 s, so from here on only time holds the progress back: 2 /
    // 10 = 0.2.
    timer->update(1.0);
    timer->setOperationFinished();
    EXPECT_NEAR(screen->progress.back().first, 0.2, 1e-9) << "no further than 2 s of 10 allow";
    // Sixty ticks of 0.1 s add 0.01 each: 0.2 + 0.6 = 0.8. The 1e-12 only absorbs rounding in the
    // division.
    for (int tick = 0; tick < 60; ++tick) {
        advance(0.1);
        EXPECT_LE(screen->progress.back().first, timer->elapsedTime() / 10 + 1e-12);
    }
    EXPECT_NEAR(screen->progress.back().first, 0.8, 1e-9) << "1 % a tick";
    // The finish writes an empty activity, so its absence shows that the screen was not finished
    // early although the operation was.
    EXPECT_TRUE(std::ranges::none_of(screen->events, [](const auto& event) { return event == "activity ''"; }));

    // 80 ticks have run; 21 more make the 101 that the summed tenths need.
    advance(2.1);
    EXPECT_EQ(timer->adjustedProgress(), 1);
    EXPECT_EQ(ticksToReach(10), 101) << "the sum of tenths falls short of 10 after 100 ticks";
    EXPECT_EQ(screen->events.back(), "progress 1.000000") << "scanFinished shows full progress last";
    EXPECT_EQ(screen->events[screen->events.size() - 2], "activity ''");
    EXPECT_FALSE(timer->isRunning());
    advance(0.25);
    EXPECT_FALSE(RunLoop::main().nextFireTime()) << "nothing waits once the delegate's turn has passed";
}

TEST_F(ProgressTimerPacing, TheSumOfTenthsDecidesTheTickOnWhichAShortDurationEnds) {
    for (const auto& [duration, lastTick] : {std::pair{1.0, 11}, {2.0, 20}, {3.0, 30}}) {
        const auto screen = make<RecordingScreen>();
        const auto timer = make<ProgressTimer>(duration);
        timer->setup(nullptr, screen);
        timer->startTimer();
        // With the operation at 1 from the start, time alone decides when the run ends.
        timer->update(1);
        int ticks = 0;
        // The cap keeps a timer that doesn't end from hanging the test.
        while (timer->isRunning() && ticks < 100) {
            advance(0.1);
            ++ticks;
        }
        EXPECT_EQ(ticks, lastTick) << duration;
        EXPECT_EQ(timer->adjustedProgress(), 1) << duration;
        EXPECT_EQ(ticksToReach(duration), lastTick);
    }
}

TEST_F(ProgressTimerPacing, TheDelegateHearsAQuarterOfASecondAfterTheScreenFinishes) {
    const auto screen = make<RecordingScreen>();
    const auto timer = make<ProgressTimer>(0.5);
    std::vector<std::string> order;
    // The clock is read inside the callback, so the text holds the moment of the call, 1.25 s
    // after the start, and not the 1.26 s at which advance() returns.
    const auto delegate = make<Delegate>([&] { order.push_back("delegate at " + std::to_string(Clock::uptime())); });
    timer->setup(delegate, screen);
    const double start = Clock::uptime();
    timer->startTimer();
    advance(1);
    EXPECT_FALSE(timer->isRunning()) << "the minimal duration is over";
    timer->setOperationFinished();
    EXPECT_EQ(screen->events.back(), "progress 1.000000");
    advance(0.24);
    EXPECT_TRUE(order.empty());
    advance(0.02);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "delegate at " + std::to_string(start + 1.25));

    timer->setOperationFinished();
    advance(0.3);
    EXPECT_EQ(order.size(), 2u) << "a later push finishes again";
}

TEST_F(ProgressTimerPacing, AReleasedTimerNeverCallsItsDelegate) {
    int calls = 0;
    const auto delegate = make<Delegate>([&] { ++calls; });
    {
        const auto timer = make<ProgressTimer>(0);
        timer->setup(delegate, make<RecordingScreen>());
        timer->startTimer();
        advance(0.1);
        // Leaves a delegate call due in 0.25 s, which the timer's release at the end of the block
        // has to cancel. The delegate outlives the block, so its own death can't explain the zero.
        timer->setOperationFinished();
    }
    advance(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ProgressTimerPacing, TheHostMayStopOrDropTheTimerFromInsideWhatItIsTold) {
    const auto screen = make<RecordingScreen>();
    Ref<ProgressTimer> held = make<ProgressTimer>(1);
    // Watches the timer without owning it, so that held alone decides its lifetime.
    const Weak<ProgressTimer> timer = held;
    screen->onProgress = [&](CGFloat value) {
        if (value >= 0.5 && held)
            held->stopTimer();
    };
    held->setup(nullptr, screen);
    held->startTimer();
    held->update(1);
    advance(2);
    EXPECT_NEAR(held->adjustedProgress(), 0.5, 1e-9) << "stopped from inside the tick's push";
    EXPECT_FALSE(RunLoop::main().nextFireTime());

    screen->onProgress = [&](CGFloat value) {
        if (value >= 0.7)
            held = nullptr;
    };
    // lock() owns the timer only until its statement ends. During advance() held is the sole owner
    // in this test, so clearing it in the callback releases the timer in the middle of its push.
    timer.lock()->startTimer();
    timer.lock()->update(1);
    advance(1);
    EXPECT_FALSE(timer) << "released from inside the screen's call";
    EXPECT_FALSE(RunLoop::main().nextFireTime());

    // Finishing pushes 1, and the previous callback would answer that by dropping the new timer
    // before its delegate is heard.
    screen->onProgress = nullptr;
    held = make<ProgressTimer>(0);
    const auto delegate = make<Delegate>([&] { held = nullptr; });
    held->setup(delegate, screen);
    held->setOperationFinished();
    advance(0.3);
    EXPECT_FALSE(held) << "released by its delegate";
}

TEST_F(ProgressTimerPacing, NoTimerRunsOnceTheScanHasStoppedOrItsScreenIsGone) {
    {
        const auto timer = make<ProgressTimer>(5);
        timer->setup(nullptr, make<RecordingScreen>());
        timer->startTimer();
        advance(1);
        EXPECT_TRUE(RunLoop::main().nextFireTime());
        timer->stopTimer();
        EXPECT_FALSE(RunLoop::main().nextFireTime()) << "stopped";
        const double elapsed = timer->elapsedTime();
        advance(1);
        EXPECT_EQ(timer->elapsedTime(), elapsed);
    }
    {
        // Repeats the check with a real screen that is in a window and animating. The view, screen
        // and timer all end with this block, so neither the animation nor the ticking may leave a
        // wake-up behind.
        const Ref<NSView> view = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutQuorl");
        const Ref<ScreenViewForScanningProtocol> screen = view.as<ScreenViewForScanningProtocol>();
        ASSERT_TRUE(screen);
        show(view);
        screen->setProgressAnimation(ScanAnimationKind::deepScan);
        screen->setAnimating(true);
        const auto timer = make<ProgressTimer>(5);
        timer->setup(nullptr, screen);
        timer->startTimer();
        timer->update(0.5);
        advance(1);
        closeWindow();
    }
    settle();
    EXPECT_FALSE(RunLoop::main().nextFireTime()) << "released with its screen";
}

} // namespace
} // namespace orvane

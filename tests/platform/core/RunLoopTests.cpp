#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/runloop/NSTimer.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using RunLoopTest = UITest;

TEST_F(RunLoopTest, TheMainQueueKeepsItsOrderAndNeverRunsInline) {
    std::string order;
    auto& queue = DispatchQueue::main();
    queue.asyncAfter(0.5, [&] { order += 'e'; });
    queue.async([&] {
        queue.async([&] { order += 'd'; });
        order += 'b';
    });
    queue.async([&] { order += 'c'; });
    order += 'a';

    advance(0.499);
    EXPECT_EQ(order, "abcd");
    advance(0.001);
    EXPECT_EQ(order, "abcde");
}

TEST_F(RunLoopTest, ATimerFiresOnItsBeatUntilItEndsItselfOrIsReleased) {
    const TimeInterval start = Clock::uptime();
    std::vector<double> times;
    Ref<NSTimer> ending = NSTimer::scheduledRepeating(0.1, [&] {
        times.push_back(Clock::uptime() - start);
        if (times.size() == 3)
            ending = nullptr;
    });
    int ticks = 0;
    auto ticking = NSTimer::scheduledRepeating(1.0 / 30, [&] { ++ticks; });

    for (int step = 0; step < 100; ++step)
        advance(0.1);
    EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), {0.1, 0.2, 0.3}));
    EXPECT_EQ(ticks, 300);

    ticking = nullptr;
    EXPECT_FALSE(RunLoop::main().nextFireTime());
}

TEST_F(RunLoopTest, ASerialQueueWorksInOrderOffTheMainThreadEvenOnceReleased) {
    std::vector<int> done;
    auto queue = DispatchQueue::makeSerial("worker");
    for (int job = 0; job < 3; ++job) {
        queue->async([&, job] {
            EXPECT_FALSE(isMainThread());
            DispatchQueue::main().async([&, job] { done.push_back(job); });
        });
    }
    queue = nullptr;
    settle();
    EXPECT_THAT(done, ElementsAre(0, 1, 2));
}

} // namespace
} // namespace orvane

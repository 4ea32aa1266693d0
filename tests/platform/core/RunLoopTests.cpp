#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/runloop/NSTimer.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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

/// The leak checker finds a thread's stack and thread-local memory through the record it keeps of the thread, which it
/// looks up by the thread's id. A serial queue starts a thread for each run of work, and a record kept of one that has
/// ended would stand for a newer thread that the kernel gives the same id once its ids come round, so that what only
/// the newer thread holds would be reported as leaked.
TEST_F(RunLoopTest, TheLeakCheckerSeesWhatAQueueHoldsAfterTheIdsOfTheQueuesEndedThreadsComeRound) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Needs the leak checker";
#else
    long idCount = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> idCount;
    if (idCount == 0 || idCount > 100'000)
        GTEST_SKIP() << "The kernel's thread ids come round only after " << idCount;
    const auto queue = DispatchQueue::makeSerial("short runs");
    for (long run = 0; run < idCount + 1000; ++run) {
        queue->async([] {});
        DispatchQueue::waitForSerialQueues();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool isHolding = false;
    bool isReleased = false;
    queue->async([&] {
        static thread_local std::unique_ptr<int> held;
        held = std::make_unique<int>(1);
        std::unique_lock lock(mutex);
        isHolding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return isReleased; });
        held = nullptr;
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isHolding; });
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    {
        const std::lock_guard lock(mutex);
        isReleased = true;
    }
    changed.notify_all();
    DispatchQueue::waitForSerialQueues();
#endif
}

} // namespace
} // namespace orvane

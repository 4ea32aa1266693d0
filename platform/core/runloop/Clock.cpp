/*
 * Gives the time either from the system or, while a manual clock exists, from values held in
 * shared atomics. The manual date is a base plus the manual uptime, so `advance` moves both
 * together by changing the uptime alone. `advance` also drives the main run loop, stopping at each
 * timer on the way.
 */
#include "platform/core/runloop/Clock.h"

#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/runloop/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace orvane {
namespace {

std::atomic<bool> manual;
std::atomic<TimeInterval> manualUptime;
std::atomic<TimeInterval> manualDateAtZeroUptime;
/// Added to the system's uptime, so that time goes on from where a manual clock left it.
std::atomic<TimeInterval> uptimeOffset;

template <class SystemClock>
TimeInterval read() {
    return std::chrono::duration<TimeInterval>(SystemClock::now().time_since_epoch()).count();
}

TimeInterval systemUptime() {
    static const TimeInterval start = read<std::chrono::steady_clock>();
    return read<std::chrono::steady_clock>() - start;
}

} // namespace

TimeInterval Clock::uptime() {
    return manual ? manualUptime.load() : systemUptime() + uptimeOffset;
}

TimeInterval Clock::timeIntervalSince1970() {
    return manual ? manualDateAtZeroUptime + manualUptime : read<std::chrono::system_clock>();
}

bool Clock::isManual() {
    return manual;
}

ManualClock::ManualClock(TimeInterval timeIntervalSince1970) {
    // A whole second, so that the same steps always add up to the same times.
    manualUptime = static_cast<TimeInterval>(static_cast<long>(Clock::uptime()) + 1);
    // Needs the new uptime, and the flag is set last so that other threads don't read values that
    // are half set.
    setTimeIntervalSince1970(timeIntervalSince1970);
    manual = true;
}

ManualClock::~ManualClock() {
    // With the manual clock at 60 and the system at 12 the offset is 48, so uptime goes on from
    // 60.
    uptimeOffset = manualUptime - systemUptime();
    manual = false;
    RunLoop::main().wake();
}

void ManualClock::advance(TimeInterval seconds) {
    auto& loop = RunLoop::main();
    const TimeInterval end = manualUptime + seconds;
    // Queues and loop can give each other work, so they take turns until the loop reports no more.
    const auto settle = [&loop] {
        do {
            DispatchQueue::waitForSerialQueues();
        } while (loop.turn());
    };
    settle();
    // From 10, `advance(5)` with timers at 12 and 14 stops at 12, 14 and 15. The next time is
    // asked for afresh, since what ran may have added or removed timers.
    for (auto due = loop.nextFireTime(); due && *due <= end + RunLoop::timerTolerance; due = loop.nextFireTime()) {
        // An overdue timer must not turn the clock back.
        manualUptime = std::max(manualUptime.load(), *due);
        settle();
    }
    manualUptime = std::max(manualUptime.load(), end);
}

void ManualClock::setTimeIntervalSince1970(TimeInterval date) {
    manualDateAtZeroUptime = date - manualUptime;
}

} // namespace orvane

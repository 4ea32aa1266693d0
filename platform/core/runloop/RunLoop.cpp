/*
 * Runs queued work and timers from inside Qt's event loop. Callers put work into containers under
 * one mutex and wake the driver, whose event leads to a turn; after it the driver sets an alarm
 * for the earliest timer left. Work runs, and what it captured is destroyed, with the mutex
 * released, because either may call back into the loop and would otherwise deadlock.
 */
#include "platform/core/runloop/RunLoop.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace orvane {
namespace {

// Both belong to the thread that loads the library.
const std::thread::id mainThread = std::this_thread::get_id();
[[maybe_unused]] const RunLoop& mainLoop = RunLoop::main();

} // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThread;
}

/// Gives the loop its turns from inside Qt's event loop.
class RunLoop::Driver final : public QObject {
public:
    explicit Driver(RunLoop& loop) : loop_(loop) {}

    void wake() {
        // However many calls come before the turn, one event is enough.
        if (!isWaking_.exchange(true))
            QCoreApplication::postEvent(this, std::make_unique<QEvent>(QEvent::User).release());
    }

private:
    void customEvent(QEvent*) override {
        // Cleared before the turn, so that work posted during it asks for another. Cleared
        // afterwards, that request would be lost.
        isWaking_ = false;
        takeTurn();
    }

    void timerEvent(QTimerEvent*) override { takeTurn(); }

    void takeTurn() {
        loop_.turn();
        const auto next = loop_.nextFireTime();
        if (!next || Clock::isManual()) {
            alarm_.stop();
            return;
        }
        // A far-off timer is approached in sleeps of an hour at most, which keeps the milliseconds
        // within an int. A turn that finds nothing due just sets the alarm again.
        constexpr TimeInterval longestSleep = 3600;
        const TimeInterval wait = std::clamp(*next - Clock::uptime(), 0.0, longestSleep);
        // Rounded up: 0.4 ms becomes 1 ms, where 0 would wake the loop over and over before the
        // timer is due.
        alarm_.start(static_cast<int>(std::ceil(wait * 1000)), Qt::PreciseTimer, this);
    }

    RunLoop& loop_;
    QBasicTimer alarm_;
    std::atomic<bool> isWaking_ = false;
};

RunLoop& RunLoop::main() {
    // Never destroyed: objects that go at exit still cancel their timers.
    static auto& loop = *new RunLoop;
    return loop;
}

RunLoop::RunLoop() : driver_(std::make_unique<Driver>(*this)) {}

RunLoop::~RunLoop() = default;

void RunLoop::post(Work work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
    wake();
}

RunLoop::TimerID RunLoop::schedule(TimeInterval fireTime, Work work) {
    const std::lock_guard lock(mutex_);
    // NaN would break the map's ordering. The count keeps timers with equal times apart and in the
    // order of scheduling; it starts at 1, so a default `TimerID` matches no timer.
    const TimerID timer{std::isnan(fireTime) ? 0 : fireTime, ++scheduledCount_};
    timers_.emplace(timer, std::move(work));
    wake();
    return timer;
}

void RunLoop::cancel(TimerID timer) {
    std::unique_lock lock(mutex_);
    const auto removed = timers_.extract(timer);
    lock.unlock(); // What the work captured may use the loop as it goes.
}

void RunLoop::postDisplayWork(Work work) {
    const std::lock_guard lock(mutex_);
    displayWork_.push_back(std::move(work));
    wake();
}

std::optional<TimeInterval> RunLoop::nextFireTime() const {
    const std::lock_guard lock(mutex_);
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first);
}

void RunLoop::discardPendingWork() {
    // Destroying work may add more, so this repeats until a pass finds nothing.
    for (bool found = true; found;) {
        std::unique_lock lock(mutex_);
        found = !timers_.empty() || !posted_.empty() || !displayWork_.empty();
        const auto discarded =
            std::tuple(std::exchange(timers_, {}), std::exchange(posted_, {}), std::exchange(displayWork_, {}));
        lock.unlock();
    }
}

void RunLoop::wake() {
    driver_->wake();
}

bool RunLoop::turn() {
    const bool fired = fireDueTimers();
    const bool ran = drain(posted_);
    // The display work is drained first in the expression, so that `||` can't skip it.
    return drain(displayWork_) || ran || fired;
}

bool RunLoop::fireDueTimers() {
    const TimeInterval now = Clock::uptime() + timerTolerance;
    std::unique_lock lock(mutex_);
    const std::uint64_t newest = scheduledCount_; // Timers scheduled from here on wait for the next turn.
    bool fired = false;
    while (!timers_.empty() && timers_.begin()->first.first <= now && timers_.begin()->first.second <= newest) {
        auto timer = timers_.extract(timers_.begin());
        lock.unlock();
        std::exchange(timer.mapped(), nullptr)();
        fired = true;
        lock.lock();
    }
    return fired;
}

bool RunLoop::drain(std::deque<Work>& queue) {
    std::unique_lock lock(mutex_);
    const std::size_t waiting = queue.size(); // Work posted from here on waits for the next turn.
    // The queue can shrink meanwhile, as when the work calls `discardPendingWork`.
    for (std::size_t done = 0; done < waiting && !queue.empty(); ++done) {
        Work work = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        std::exchange(work, nullptr)();
        lock.lock();
    }
    return waiting > 0;
}

} // namespace orvane

#pragma once

#include "platform/core/runloop/Clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace orvane {

bool isMainThread();

/// The main thread's loop. It rides on Qt's, whoever runs that, and sleeps when it has nothing to do.
///
/// After the desktop's events a turn takes the due timers, then the posted work, then the display work (layout and
/// painting). Components use `NSTimer` and `DispatchQueue` rather than this class.
class RunLoop {
public:
    using Work = std::function<void()>;
    /// A fire time and the order of scheduling.
    using TimerID = std::pair<TimeInterval, std::uint64_t>;

    /// A timer counts as due this much early, since sums of intervals are not exact.
    static constexpr TimeInterval timerTolerance = 1e-7;

    static RunLoop& main();

    /// Any thread.
    void post(Work work);
    /// Runs `work` once the clock's uptime reaches `fireTime`. Any thread.
    TimerID schedule(TimeInterval fireTime, Work work);
    void cancel(TimerID timer);
    /// Runs `work` at the end of this turn or the next.
    void postDisplayWork(Work work);

    /// Takes one turn now, and returns whether there was anything to do.
    bool turn();
    std::optional<TimeInterval> nextFireTime() const;
    /// Drops everything that waits, without running it.
    void discardPendingWork();
    /// Asks for a turn. Any thread.
    void wake();

private:
    class Driver;

    RunLoop();
    ~RunLoop();

    bool fireDueTimers();
    bool drain(std::deque<Work>& queue);

    mutable std::mutex mutex_;
    std::map<TimerID, Work> timers_;
    std::uint64_t scheduledCount_ = 0;
    std::deque<Work> posted_;
    std::deque<Work> displayWork_;
    std::unique_ptr<Driver> driver_;
};

} // namespace orvane

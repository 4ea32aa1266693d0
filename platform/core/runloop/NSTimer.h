#pragma once

#include "platform/core/Weak.h"
#include "platform/core/runloop/RunLoop.h"

namespace orvane {

/// Runs a block on the main thread after an interval, once or repeatedly.
///
/// A timer runs only while someone holds it: releasing it, or assigning another in its place, invalidates it. For a
/// delay that nobody owns use `DispatchQueue::asyncAfter`.
class NSTimer final : public Object {
public:
    using Block = std::function<void()>;

    [[nodiscard]] static Ref<NSTimer> scheduled(TimeInterval interval, Block block);
    /// Keeps to its original beat. Firings that were missed are skipped, not made up for.
    [[nodiscard]] static Ref<NSTimer> scheduledRepeating(TimeInterval interval, Block block);

    NSTimer(TimeInterval interval, bool repeats, Block block);
    ~NSTimer() override;

    /// Stops the timer for good and releases its block. The block itself may call this.
    void invalidate();
    bool isValid() const { return block_ != nullptr; }

private:
    void scheduleNextBeat();
    void fire();

    TimeInterval interval_;
    bool repeats_;
    Block block_;
    TimeInterval start_ = Clock::uptime();
    double beat_ = 0;
    RunLoop::TimerID pending_;
};

} // namespace orvane

#pragma once

#include "platform/core/runloop/NSTimer.h"

namespace orvane {

/// Keeps an action bar's activity on show for at least 2 seconds after each start, however soon the action finishes.
///
/// The activity ends when both the 2 seconds of the last start have passed and the action has finished after that
/// start. `onEnd` then runs; it also runs at every finish that comes after the 2 seconds, even with nothing running.
class MinimumDisplayActivity {
public:
    static constexpr TimeInterval minimumDuration = 2.0;

    explicit MinimumDisplayActivity(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

    bool isRunning() const { return activityRunning_; }

    /// Restarts the 2 seconds.
    void start();
    void finish();
    /// What the end of the 2 seconds does.
    void timerFired();
    /// Back to idle at once, without `onEnd`.
    void stop();

private:
    void end();

    std::function<void()> onEnd_;
    Ref<NSTimer> activityTimer_;
    bool activityRunning_ = false;
    bool activityRequested_ = false;
};

} // namespace orvane

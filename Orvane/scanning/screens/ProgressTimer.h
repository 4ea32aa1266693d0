#pragma once

#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane {

/// Hears when a progress timer has shown the end of the work. Held weakly.
class ProgressTimerDelegate {
public:
    /// The screen has shown the end of the scan a quarter of a second ago: time to move on.
    virtual void progressTimerDidFinish() = 0;

protected:
    ~ProgressTimerDelegate() = default;
};

/// Stands between the real progress of a scan and its screen, so that the screen never runs ahead of a minimal
/// duration: it shows the smaller of the real progress and the share of that duration that has passed. Once the work
/// is finished and the screen shows 100 %, it finishes the screen and tells its delegate 0.25 s later.
///
/// The time counts in steps of 0.1 s, one a tick, summed as doubles: ten ticks make a little less than a second, so
/// a minimal duration of 1 s is reached on the eleventh. Main thread only. Released, it stops.
class ProgressTimer : public Object {
public:
    explicit ProgressTimer(double minimalProgressDuration);
    ~ProgressTimer() override;

    /// Holds the screen, and the delegate weakly.
    void setup(Weak<ProgressTimerDelegate> delegate, Ref<ScreenViewForScanningProtocol> scanningView);
    /// Shows the progress from the start again. The time counted and the finished mark stay as they are.
    void startTimer();
    /// Pacing pauses; nothing is shown.
    void stopTimer();
    void update(CGFloat progress);
    /// Counts as full progress.
    void setOperationFinished();
    bool isActualOperationFinished() const { return isActualOperationFinished_; }

    double minimalProgressDuration() const { return minimalProgressDuration_; }
    CGFloat adjustedProgress() const { return adjustedProgress_; }
    double elapsedTime() const { return elapsedTime_; }
    bool isRunning() const { return timer_ != nullptr; }

private:
    void updateElapsedTime();
    void push();
    void invalidateTimer();
    void finish();

    double minimalProgressDuration_;
    CGFloat actualProgress_ = 0;
    CGFloat adjustedProgress_ = 0;
    Ref<NSTimer> timer_;
    double elapsedTime_ = 0;
    Ref<ScreenViewForScanningProtocol> scanningView_;
    Weak<ProgressTimerDelegate> delegate_;
    bool isActualOperationFinished_ = false;
};

} // namespace orvane

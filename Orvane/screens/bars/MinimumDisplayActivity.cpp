#include "Orvane/screens/bars/MinimumDisplayActivity.h"

namespace orvane {

void MinimumDisplayActivity::start() {
    if (activityTimer_)
        activityTimer_->invalidate();
    // The timer goes with this object, so its block can't outlive it.
    activityTimer_ = NSTimer::scheduled(minimumDuration, [this] { timerFired(); });
    activityRequested_ = true;
    activityRunning_ = true;
}

void MinimumDisplayActivity::timerFired() {
    if (activityTimer_)
        activityTimer_->invalidate();
    activityTimer_ = nullptr;
    if (!activityRequested_)
        end();
}

void MinimumDisplayActivity::finish() {
    activityRequested_ = false;
    if (!activityTimer_)
        end();
}

void MinimumDisplayActivity::stop() {
    if (activityTimer_)
        activityTimer_->invalidate();
    activityTimer_ = nullptr;
    activityRunning_ = false;
    activityRequested_ = false;
}

void MinimumDisplayActivity::end() {
    activityRunning_ = false;
    // A copy: the handler may be the last thing that holds its owner.
    if (const auto onEnd = onEnd_)
        onEnd();
}

} // namespace orvane

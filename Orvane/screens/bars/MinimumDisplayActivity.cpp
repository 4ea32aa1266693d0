#include "Orvane/screens/bars/MinimumDisplayActivity.h"

namespace orvane {

void MinimumDisplayActivity::start() {
    if (timer_)
        timer_->invalidate();
    // The timer goes with this object, so its block can't outlive it.
    timer_ = NSTimer::scheduled(minimumDuration, [this] { timerFired(); });
    isRequested_ = true;
    isRunning_ = true;
}

void MinimumDisplayActivity::timerFired() {
    if (timer_)
        timer_->invalidate();
    timer_ = nullptr;
    if (!isRequested_)
        end();
}

void MinimumDisplayActivity::finish() {
    isRequested_ = false;
    if (!timer_)
        end();
}

void MinimumDisplayActivity::stop() {
    if (timer_)
        timer_->invalidate();
    timer_ = nullptr;
    isRunning_ = false;
    isRequested_ = false;
}

void MinimumDisplayActivity::end() {
    isRunning_ = false;
    // A copy: the handler may be the last thing that holds its owner.
    if (const auto onEnd = onEnd_)
        onEnd();
}

} // namespace orvane

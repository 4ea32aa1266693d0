#include "Orvane/scanning/progress/ORVFakeWorkProgressTimer.h"

namespace orvane {
namespace {

constexpr double fillUpDuration = 0.5;

} // namespace

void ORVFakeWorkProgressTimer::start(double minimumDuration, double almostDoneDuration, ProgressTick progressTick,
                                     Completion completion) {
    // Work reported done before any run belongs to this one; that of an earlier run doesn't.
    if (counter_)
        clear();
    completion_ = std::move(completion);
    counter_ =
        make<RVOInfiniteDeterministicProgressCounter>([progressTick = std::move(progressTick)](CGFloat progress) {
            if (progressTick)
                progressTick(progress);
        });
    counter_->setAlmostDoneDuration(almostDoneDuration);
    counter_->start();
    timer_ = NSTimer::scheduled(minimumDuration, weakly(this, &ORVFakeWorkProgressTimer::minimumDurationDidPass));
}

void ORVFakeWorkProgressTimer::minimumDurationDidPass() {
    if (const auto timer = std::exchange(timer_, nullptr))
        timer->invalidate();
    if (fetchCompleted_)
        finishFakeProgress();
}

void ORVFakeWorkProgressTimer::notifyWorkDone() {
    fetchCompleted_ = true;
    if (!timer_)
        finishFakeProgress();
}

void ORVFakeWorkProgressTimer::finishFakeProgress() {
    if (!counter_)
        return;
    // Held weakly, so that a finished timer that its host lets go of is released.
    counter_->fillUp(fillUpDuration, weakly(this, [this] {
                         if (counter_)
                             counter_->stop();
                         invokeCallback(*this, completion_);
                     }));
}

void ORVFakeWorkProgressTimer::clear() {
    const Ref held = this; // The counter that calls this may hold the last reference to its completion's owner.
    if (counter_)
        counter_->stop();
    if (timer_)
        timer_->invalidate();
    timer_ = nullptr;
    counter_ = nullptr;
    completion_ = nullptr;
    fetchCompleted_ = false;
}

} // namespace orvane

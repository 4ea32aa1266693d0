/*
 * Drives a setter from two timers, one for the frames and one for the end, which share a Run. The
 * Run also holds a copy of the animation context, so that its completion waits until the Run is
 * freed.
 */
#include "platform/layers/animation/PropertyAnimator.h"

namespace orvane {

struct PropertyAnimator::Run {
    CAValue from, to;
    Setter setter;
    NSAnimationContext context = NSAnimationContext::current();
    TimeInterval start = Clock::uptime();
    Ref<NSTimer> frames, end;
    bool isSetting = false;
};

void PropertyAnimator::animate(CAValue from, CAValue to, Setter setter) {
    run_.reset();
    const TimeInterval duration = NSAnimationContext::current().duration;
    if (from == to || !(duration > 0))
        return setter(to);
    run_ = std::make_shared<Run>(std::move(from), std::move(to), std::move(setter));
    run_->frames = NSTimer::scheduledRepeating(animationFrameInterval, [this] { step(false); });
    run_->end = NSTimer::scheduled(duration, [this] { step(true); });
}

void PropertyAnimator::cancel() {
    if (run_ && !run_->isSetting)
        run_.reset();
}

void PropertyAnimator::step(bool isLast) {
    const auto run = isLast ? std::move(run_) : run_; // The setter may destroy this animator.
    // The last step is counted as time 1, for which progress gives 1 and interpolate returns `to`
    // itself, however late the timer fires.
    const double time = isLast ? 1 : (Clock::uptime() - run->start) / run->context.duration;
    run->isSetting = true;
    run->setter(interpolate(run->from, run->to, run->context.timingFunction.progress(time)));
    run->isSetting = false;
}

} // namespace orvane

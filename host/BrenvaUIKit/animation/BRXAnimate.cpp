/*
 * Wraps an animation group whose duration and timing function are set before `changes` runs, so
 * that what it animates takes them up.
 */
#include "host/BrenvaUIKit/animation/BRXAnimate.h"

namespace orvane {

void BRXAnimate(TimeInterval duration, const CAMediaTimingFunction& function, const std::function<void()>& changes,
                NSAnimationContext::Completion completion) {
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) {
            context.duration = duration;
            context.timingFunction = function;
            changes();
        },
        std::move(completion));
}

} // namespace orvane

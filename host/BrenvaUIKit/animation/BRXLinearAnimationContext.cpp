/*
 * Counts frames on a repeating timer, whose presence also marks the animation as running.
 */
#include "host/BrenvaUIKit/animation/BRXLinearAnimationContext.h"

#include "platform/core/Weak.h"
#include "platform/layers/animation/PropertyAnimator.h"

#include <algorithm>

namespace orvane {

BRXLinearAnimationContext::BRXLinearAnimationContext(int animationFrames, int startingFrame, int frameSpacing)
    : frameCount_(animationFrames), startingFrame_(startingFrame), frameSpacing_(std::max(frameSpacing, 1)) {}

void BRXLinearAnimationContext::startAnimatingWithPhaseHandler(PhaseHandler handler) {
    if (handler)
        phaseHandler = std::move(handler);
    if (timer_)
        return;
    timer_ = NSTimer::scheduledRepeating(frameSpacing_ * animationFrameInterval,
                                         weakly(this, &BRXLinearAnimationContext::step));
    invokeCallback(*this, phaseHandler, BRXAnimationPhases::start);
}

void BRXLinearAnimationContext::step() {
    if (frame_ < frameCount_)
        invokeCallback(*this, block, frame_++);
    // `block` may have stopped the animation, and then no `finish` follows, even after the last
    // frame.
    if (!timer_ || frame_ < frameCount_)
        return;
    // Stopped and rewound first, so that the handler can start it anew. With 3 frames from 0,
    // `block` gets 0, 1 and 2, and `finish` comes in the same step as 2.
    stopAnimating();
    restartAnimating();
    invokeCallback(*this, phaseHandler, BRXAnimationPhases::finish);
}

} // namespace orvane

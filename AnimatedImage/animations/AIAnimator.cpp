/*
 * Drives one animation state from a repeating timer. Each tick steps the state and passes a
 * changed frame to the delegate's `showFrame`; while that returns false, later ticks offer the
 * same frame without stepping.
 */
#include "AnimatedImage/animations/AIAnimator.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr double highestTickRate = 60;

} // namespace

void AIAnimator::startAnimation(const AIAnimationStateFactory& animation, AIRepeatMode mode, bool restart) {
    const auto delegate = delegate_.lock();
    if (!delegate || (state_ && !restart))
        return;
    // The new state and timer are in place before the delegate hears of the old one's end, so it
    // can stop or replace them.
    const auto replaced = std::exchange(state_, animation.makeState(mode, *delegate));
    if (delegate->isVisibleForAnimation())
        startTimer();
    if (replaced)
        delegate->animationDidEnd(false);
}

void AIAnimator::stopAnimator() {
    endAnimation(false);
}

void AIAnimator::endAnimation(bool finished) {
    stopTimer();
    const auto delegate = delegate_.lock();
    // Clearing the state along with the test means each animation is reported as ended only once.
    if (std::exchange(state_, nullptr) && delegate)
        delegate->animationDidEnd(finished);
}

void AIAnimator::startTimer() {
    const double framerate = delegate_ ? delegate_.get()->animationFramerate() : 0;
    if (timer_ || !(framerate > 0))
        return;
    timer_ =
        NSTimer::scheduledRepeating(1 / std::min(framerate, highestTickRate), weakly(this, &AIAnimator::advanceFrame));
}

void AIAnimator::resetFrame(std::int64_t index) {
    frameIndex_ = index;
    waitingForLoad_ = false;
}

void AIAnimator::advanceFrame() {
    const auto delegate = delegate_.lock();
    if (!delegate)
        return;
    if (!waitingForLoad_) {
        const auto state = state_;
        if (!state)
            return;
        state->step();
        // Three frames in turn, played once from frame 0, show 1 and 2; the third tick finds 2
        // again and ends the run.
        if (state->frameIndex() == frameIndex_) {
            // The last frame has had its tick on show.
            if (state->isFinished())
                endAnimation(true);
            return;
        }
        frameIndex_ = state->frameIndex();
    }
    waitingForLoad_ = !delegate->showFrame(frameIndex_);
}

} // namespace orvane

#pragma once

#include "AnimatedImage/animations/AIAnimationProtocol.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane {

/// The view that an animator plays for.
class AIAnimatorDelegate : public AIAnimationDelegate {
public:
    virtual bool isVisibleForAnimation() const = 0;
    /// Makes a frame the current one. False while its texture is not there.
    virtual bool showFrame(std::int64_t index) = 0;
    /// The animator is done with the animation by now, so this may start or stop another.
    virtual void animationDidEnd(bool finished) = 0;

protected:
    ~AIAnimatorDelegate() = default;
};

/// Steps one animation at a time, at its delegate's frame rate but at most 60 times a second. A frame that has not
/// been loaded holds the animation up; none is skipped to catch up.
class AIAnimator final : public Object {
public:
    void setDelegate(Weak<AIAnimatorDelegate> delegate) { delegate_ = std::move(delegate); }

    bool hasAnimation() const { return static_cast<bool>(state_); }
    /// An animation that is playing ends unfinished or, without `restart`, goes on instead.
    void startAnimation(const AIAnimationStateFactory& animation, AIRepeatMode mode, bool restart);
    void stopAnimator();

    /// Does nothing if the timer runs, or if the frame rate is not above 0.
    void startTimer();
    /// Pauses the animation where it is.
    void stopTimer() { timer_ = nullptr; }

    /// Tells the animator that its delegate went to a frame by itself, so that what it remembers no longer holds.
    void resetFrame(std::int64_t index);

private:
    void advanceFrame();
    void endAnimation(bool finished);

    Ref<AIAnimationStateProtocol> state_;
    /// The frame shown last. Like `waitingForLoad_`, it carries over from one animation to the next.
    std::int64_t frameIndex_ = 0;
    Weak<AIAnimatorDelegate> delegate_;
    Ref<NSTimer> timer_;
    bool waitingForLoad_ = false;
};

} // namespace orvane

/*
 * Plays the frames by counting up one a step and going back to 0 after the last, until the repeat
 * mode says enough. Without frames, or once the delegate is gone, the state is finished.
 */
#include "AnimatedImage/animations/AIConstantAnimation.h"

namespace orvane {
namespace {

class AIConstantAnimationState final : public Object, public AIAnimationStateProtocol {
public:
    AIConstantAnimationState(AIRepeatMode mode, AIAnimationDelegate& delegate) : mode_(mode), delegate_(delegate) {}

    std::int64_t frameIndex() const override { return frameIndex_; }
    bool isFinished() const override { return frameCount() < 1 || mode_.isFinished(repeatCount_, isOnLastFrame()); }

    void step() override {
        if (isFinished())
            return;
        // Reached only if another pass is due. With `count(2)` and three frames, the first 2 leads
        // back to 0 with `repeatCount_` at 1; the second 2 finishes.
        if (isOnLastFrame()) {
            ++repeatCount_;
            frameIndex_ = 0;
        } else {
            ++frameIndex_;
        }
    }

private:
    std::int64_t frameCount() const { return delegate_ ? delegate_.get()->animationFrameCount() : 0; }
    bool isOnLastFrame() const { return frameIndex_ >= frameCount() - 1; }

    std::int64_t frameIndex_ = 0;
    std::int64_t repeatCount_ = 0;
    AIRepeatMode mode_;
    Weak<AIAnimationDelegate> delegate_;
};

} // namespace

Ref<AIAnimationStateProtocol> AIConstantAnimation::makeState(AIRepeatMode mode, AIAnimationDelegate& delegate) const {
    return make<AIConstantAnimationState>(mode, delegate);
}

} // namespace orvane

/*
 * Turns ticks into a position within the asset: each step raises `progressIndex_`, the timing
 * function bends the resulting time, and `from` and `to` scale it to a frame. The delegate is held
 * weakly, and once it is gone the state counts as finished.
 */
#include "AnimatedImage/animations/AIAbsoluteAnimation.h"

#include "AnimatedImage/AIFrameIndex.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

class AIAbsoluteAnimationState final : public Object, public AIAnimationStateProtocol {
public:
    AIAbsoluteAnimationState(AIAbsoluteAnimation data, AIRepeatMode mode, AIAnimationDelegate& delegate)
        : data_(std::move(data)), mode_(mode), delegate_(delegate) {
        // Makes `frameIndex` valid before the first step, which `prepare` relies on.
        computeFrame();
    }

    std::int64_t frameIndex() const override { return frameIndex_; }
    bool isFinished() const override { return steps() < 1 || mode_.isFinished(repeatCount_, isAtEndOfPass()); }

    void step() override {
        if (isFinished())
            return;
        if (isAtEndOfPass()) {
            ++repeatCount_;
            progressIndex_ = 0; // The last frame stays for this tick.
        } else {
            ++progressIndex_;
            computeFrame();
        }
    }

private:
    /// The ticks of one pass. A whole number, but not an integer, since the host's values may give any at all.
    double steps() const {
        const double ticks = delegate_ ? data_.duration * delegate_.get()->animationFramerate() : 0;
        // Half a second at 25 frames a second gives 12.5 and so 12 ticks. Less than one tick, or
        // NaN, gives 0, which finishes the run at once.
        return data_.duration > 0 && ticks >= 1 ? std::floor(ticks) : 0;
    }

    bool isAtEndOfPass() const { return static_cast<double>(progressIndex_) >= steps(); }

    void computeFrame() {
        double progress = data_.to;
        if (steps() >= 1) {
            const double time = std::min(static_cast<double>(progressIndex_) / steps(), 1.0);
            progress = data_.from + data_.function.block()(time) * (data_.to - data_.from);
        }
        const std::int64_t frameCount = delegate_ ? delegate_.get()->animationFrameCount() : 0;
        // From 0 to 1 linearly over 30 ticks and 10 frames, tick 15 gives 5; tick 30 gives 10,
        // which is limited to 9.
        frameIndex_ = limitedFrameIndex(progress * static_cast<double>(frameCount), frameCount);
    }

    std::int64_t frameIndex_ = 0;
    std::int64_t repeatCount_ = 0;
    AIAbsoluteAnimation data_;
    AIRepeatMode mode_;
    std::int64_t progressIndex_ = 0;
    Weak<AIAnimationDelegate> delegate_;
};

} // namespace

Ref<AIAnimationStateProtocol> AIAbsoluteAnimation::makeState(AIRepeatMode mode, AIAnimationDelegate& delegate) const {
    return make<AIAbsoluteAnimationState>(*this, mode, delegate);
}

} // namespace orvane

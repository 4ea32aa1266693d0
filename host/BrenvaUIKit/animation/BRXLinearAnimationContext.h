#pragma once

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane {

/// Calls a block once for each of a fixed number of frames, skipping none. It runs only while it is held.
class BRXLinearAnimationContext final : public Object, public BRXAnimatable {
public:
    /// `frameSpacing` is the number of frames of the display from one call to the next.
    explicit BRXLinearAnimationContext(int animationFrames, int startingFrame = 0, int frameSpacing = 1);

    std::function<void(int frame)> block;
    /// Gets `finish` after the last frame, and not when the animation is stopped short of it.
    PhaseHandler phaseHandler;

    /// A handler takes the place of `phaseHandler`.
    void startAnimatingWithPhaseHandler(PhaseHandler handler) override;
    void stopAnimating() override { timer_ = nullptr; }
    void restartAnimating() override { frame_ = startingFrame_; }

private:
    void step();

    int frameCount_;
    int startingFrame_;
    int frameSpacing_;
    int frame_ = startingFrame_;
    Ref<NSTimer> timer_;
};

} // namespace orvane

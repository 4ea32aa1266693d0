#pragma once

#include "AnimatedImage/animations/AIAnimationProtocol.h"
#include "AnimatedImage/animations/AITimingFunction.h"

namespace orvane {

/// A run from one progress to another, where 0 is the first frame and 1 the last. Frames are skipped or held to fit
/// the duration. A run too short for a single tick shows the frame of `to` and ends.
class AIAbsoluteAnimation final : public AIAnimationStateFactory {
public:
    AIAbsoluteAnimation(double from, double to, AITimingFunction function, double duration)
        : function(std::move(function)), duration(duration), from(from), to(to) {}

    Ref<AIAnimationStateProtocol> makeState(AIRepeatMode mode, AIAnimationDelegate& delegate) const override;

    AITimingFunction function;
    /// Seconds.
    double duration;
    double from, to;
};

} // namespace orvane

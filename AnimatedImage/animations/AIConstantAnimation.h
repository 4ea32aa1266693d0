#pragma once

#include "AnimatedImage/animations/AIAnimationProtocol.h"

namespace orvane {

/// Every frame in turn from the first, one a tick.
class AIConstantAnimation final : public AIAnimationStateFactory {
public:
    Ref<AIAnimationStateProtocol> makeState(AIRepeatMode mode, AIAnimationDelegate& delegate) const override;
};

} // namespace orvane

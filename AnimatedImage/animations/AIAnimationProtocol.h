#pragma once

#include "AnimatedImage/animations/AIRepeatMode.h"
#include "platform/core/Weak.h"

namespace orvane {

/// Tells a running animation what it plays over.
class AIAnimationDelegate {
public:
    virtual std::int64_t animationFrameCount() const = 0;
    /// Frames a second.
    virtual double animationFramerate() const = 0;

protected:
    ~AIAnimationDelegate() = default;
};

/// Where a running animation stands.
class AIAnimationStateProtocol {
public:
    virtual std::int64_t frameIndex() const = 0;
    virtual bool isFinished() const = 0;
    /// Goes on by one tick, unless it is finished.
    virtual void step() = 0;

protected:
    ~AIAnimationStateProtocol() = default;
};

/// An animation to give a view: an `AIConstantAnimation` or an `AIAbsoluteAnimation`.
class AIAnimationProtocol {
public:
    virtual ~AIAnimationProtocol() = default;
};

/// An animation that can be played.
class AIAnimationStateFactory : public AIAnimationProtocol {
public:
    virtual Ref<AIAnimationStateProtocol> makeState(AIRepeatMode mode, AIAnimationDelegate& delegate) const = 0;
};

} // namespace orvane

#pragma once

#include "platform/core/Weak.h"
#include "platform/core/runloop/Clock.h"
#include "platform/layers/animation/CAMediaTimingFunction.h"

#include <optional>

namespace orvane {

class CAAnimation;
class CALayer;

class CAAnimationDelegate {
public:
    /// Runs exactly once for each time the animation was added to a layer, and never inside the call that ended it.
    /// `finished` is false when the animation was removed or replaced, or its layer went away.
    virtual void animationDidStop(const CAAnimation& animation, bool finished) = 0;

protected:
    ~CAAnimationDelegate() = default;
};

/// Whether an animation shows its first value before it begins, and its last after it ends.
enum class CAMediaTimingFillMode { removed, forwards, backwards, both };

/// The timing that all animations share. Animations are values: a layer keeps a copy of what it is given.
class CAAnimation {
public:
    static constexpr TimeInterval defaultDuration = 0.25;

    virtual ~CAAnimation() = default;

    /// Of one run in one direction.
    TimeInterval duration = defaultDuration;
    /// On the clock's uptime, where 0 means when it is added. Inside a group, from the start of the group.
    TimeInterval beginTime = 0;
    /// Starts this far into a run.
    TimeInterval timeOffset = 0;
    /// May be fractional or infinite. 0 means once.
    double repeatCount = 0;
    bool autoreverses = false;
    CAMediaTimingFunction timingFunction;
    CAMediaTimingFillMode fillMode = CAMediaTimingFillMode::removed;
    bool isRemovedOnCompletion = true;
    Weak<CAAnimationDelegate> delegate;

    /// With all repeats.
    TimeInterval activeDuration() const;
    /// The paced progress through the current run at `time`. None while the animation has no effect.
    std::optional<double> progressAt(TimeInterval time) const;

    virtual std::shared_ptr<CAAnimation> copy() const = 0;
    /// Changes a presentation layer to show the given progress.
    virtual void apply(CALayer& presentation, double progress) const = 0;
};

} // namespace orvane

#pragma once

#include "platform/core/runloop/NSTimer.h"
#include "platform/layers/animation/CAValue.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

/// The time between the frames of everything that moves.
inline constexpr TimeInterval animationFrameInterval = 1.0 / 60;

/// Animates a property that no layer can, such as a constraint's constant, by setting it frame after frame.
///
/// Keep one as a member beside the property. It stops when it is destroyed, so the setter may capture its owner.
class PropertyAnimator {
public:
    using Setter = std::function<void(const CAValue&)>;

    /// Uses the duration and pacing of the current animation context, whose completion waits for it. Replaces the
    /// animation that is running. The last call of `setter` has exactly `to`.
    void animate(CAValue from, CAValue to, Setter setter);
    /// Stops where it is. Calls from inside the setter are ignored, so the property's own setter can always call this.
    void cancel();
    bool isRunning() const { return run_ != nullptr; }

private:
    struct Run;

    void step(bool isLast);

    std::shared_ptr<Run> run_;
};

} // namespace orvane

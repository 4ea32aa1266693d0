#pragma once

#include <functional>

namespace orvane {

enum class BRXAnimationPhases { start, finish };

/// Something with an animation of its own. Starting it twice is harmless, and so is stopping it while it is still.
class BRXAnimatable {
public:
    using PhaseHandler = std::function<void(BRXAnimationPhases phase)>;

    void startAnimating() { startAnimatingWithPhaseHandler(nullptr); }
    /// `finish` is never delivered inside this call.
    virtual void startAnimatingWithPhaseHandler(PhaseHandler handler) = 0;
    virtual void stopAnimating() = 0;
    /// Goes back to the first frame. In the kit's own types, what is still stays still.
    virtual void restartAnimating() = 0;

protected:
    virtual ~BRXAnimatable() = default;
};

} // namespace orvane

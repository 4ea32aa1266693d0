/*
 * Keeps the running flag and the handlers, and leaves the layers to `updateAnimations`, called
 * once the flag has changed.
 */
#include "host/BrenvaUIKit/animation/BRXEndlessAnimation.h"

#include "platform/core/runloop/DispatchQueue.h"

#include <utility>

namespace orvane {

void BRXEndlessAnimation::startAnimatingWithPhaseHandler(PhaseHandler handler) {
    if (!std::exchange(isAnimating_, true))
        updateAnimations();
    if (handler) {
        handlers_.push_back(handler);
        handler(BRXAnimationPhases::start);
    }
}

void BRXEndlessAnimation::stopAnimating() {
    if (!std::exchange(isAnimating_, false))
        return;
    updateAnimations();
    // The list is emptied first, so each handler gets a single `finish`, queued rather than called
    // inside this function.
    for (const auto& handler : std::exchange(handlers_, {}))
        DispatchQueue::main().async([handler] { handler(BRXAnimationPhases::finish); });
}

void BRXEndlessAnimation::restartAnimating() {
    updateAnimations();
}

} // namespace orvane

#pragma once

#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

/// Runs `changes` at once in an animation group, and `completion` on the main queue when all they began has ended.
void BRXAnimate(TimeInterval duration, const CAMediaTimingFunction& function, const std::function<void()>& changes,
                NSAnimationContext::Completion completion = nullptr);

} // namespace orvane

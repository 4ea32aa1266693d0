#pragma once

#include "platform/core/runloop/NSTimer.h"
#include "platform/layers/CALayer.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

/// An animation while a layer has it. Whichever way that ends, the delegate and the animation group are told.
struct CALayer::RunningAnimation {
    ~RunningAnimation() { stop(false); }

    /// Only the first call counts.
    void stop(bool finished);

    std::string key;
    std::shared_ptr<const CAAnimation> animation;
    NSAnimationContext::CompletionToken completionToken;
    Ref<NSTimer> endTimer;
    bool isImplicit = false;
    bool hasStopped = false;
    /// For a transition: how the layer looked before, if it showed.
    CGImage previousLook;
    /// Whether the layer covered all of its bounds with opaque paint then.
    bool isPreviousLookOpaque = false;
    /// For a transition: how the layer looks now, while nothing in it changes, with the subtree version and the
    /// appearance that it was taken at.
    mutable CGImage currentLook;
    mutable std::optional<std::pair<std::uint64_t, std::uint64_t>> currentLookVersion;
};

} // namespace orvane

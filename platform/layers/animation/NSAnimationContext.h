#pragma once

#include "platform/layers/animation/CAAnimation.h"

namespace orvane {

/// How the changes that are being made now animate. Groups and transactions nest, each starting from the settings
/// of the one around it. Main thread only.
class NSAnimationContext {
public:
    using Completion = std::function<void()>;
    /// Held by every animation that a completion waits for.
    using CompletionToken = std::shared_ptr<void>;

    static const NSAnimationContext& current();

    /// Runs `changes` at once. `completionHandler` runs on the main queue when every animation begun inside has ended:
    /// never inside this call, even if nothing animates.
    static void runAnimationGroup(const std::function<void(NSAnimationContext&)>& changes,
                                  Completion completionHandler = nullptr);

    TimeInterval duration = CAAnimation::defaultDuration;
    CAMediaTimingFunction timingFunction = CAMediaTimingFunction::standard();
    /// Makes plain changes to views and their layers animate, frames set by layout among them.
    bool allowsImplicitAnimation = false;
    /// Keeps all layers from animating by themselves.
    bool disablesActions = false;

    const CompletionToken& completionToken() const { return completionToken_; }

private:
    CompletionToken completionToken_;
};

/// The layers' way of speaking of the same thing.
namespace CATransaction {

/// Makes changes that show at once.
void withoutActions(const std::function<void()>& changes);

} // namespace CATransaction

} // namespace orvane

#pragma once

#include "platform/core/Weak.h"
#include "platform/core/runloop/NSOperationQueue.h"

namespace orvane {

/// Runs screen swaps strictly one after another, on the main thread.
///
/// Each operation locks the queue as it starts, and the queue stays locked until `unlockAfterOperation` says that the
/// swap it began has finished, however long its animations take. A queue that skips transitions keeps only the newest
/// request: those still waiting when another comes are dropped, so rapid navigation goes straight to the last screen.
class TransitionAnimationQueue final : public Object {
public:
    explicit TransitionAnimationQueue(bool skipTransitions);

    /// Runs `operation` on a later turn of the main queue, once the swaps before it have been unlocked. Call
    /// `unlockAfterOperation` exactly once when the work it starts is over: until then nothing else starts.
    void lockFor(std::function<void()> operation);
    /// Lets the next waiting request start, on a later turn. Harmless while the queue is open.
    void unlockAfterOperation();

    bool skipTransitions() const { return skipTransitions_; }

private:
    Ref<NSOperationQueue> operationQueue_ = make<NSOperationQueue>();
    bool skipTransitions_;
};

} // namespace orvane

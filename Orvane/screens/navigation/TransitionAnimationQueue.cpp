#include "Orvane/screens/navigation/TransitionAnimationQueue.h"

namespace orvane {

TransitionAnimationQueue::TransitionAnimationQueue(bool skipTransitions) : skipTransitions_(skipTransitions) {
    operationQueue_->setMaxConcurrentOperationCount(1);
    operationQueue_->setUnderlyingQueue(DispatchQueue::main());
}

void TransitionAnimationQueue::lockFor(std::function<void()> operation) {
    if (skipTransitions_)
        operationQueue_->cancelAllOperations();
    // The operation queue is alive while its operation runs, and a waiting one goes with it.
    operationQueue_->addOperation([queue = Weak<NSOperationQueue>(operationQueue_), operation = std::move(operation)] {
        if (const auto held = queue.lock())
            held->setSuspended(true);
        operation();
    });
}

void TransitionAnimationQueue::unlockAfterOperation() {
    operationQueue_->setSuspended(false);
}

} // namespace orvane

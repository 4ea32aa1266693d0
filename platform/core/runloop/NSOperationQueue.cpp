/*
 * Runs operations through a dispatch queue, within a limit and unless suspended. What it hands
 * over is not an operation but a turn, which takes the first waiting operation only once it runs,
 * so cancelling just empties the list. The mutex guards all state and is released while an
 * operation runs.
 */
#include "platform/core/runloop/NSOperationQueue.h"

namespace orvane {

void NSOperationQueue::addOperation(Operation operation) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(operation));
    claimTurns();
}

void NSOperationQueue::cancelAllOperations() {
    std::unique_lock lock(mutex_);
    const auto dropped = std::exchange(waiting_, {});
    lock.unlock(); // What the operations captured may use the queue as it goes.
}

void NSOperationQueue::setSuspended(bool suspended) {
    const std::lock_guard lock(mutex_);
    isSuspended_ = suspended;
    claimTurns();
}

void NSOperationQueue::setMaxConcurrentOperationCount(int count) {
    const std::lock_guard lock(mutex_);
    maxConcurrentOperationCount_ = count;
    claimTurns();
}

void NSOperationQueue::setUnderlyingQueue(Ref<DispatchQueue> queue) {
    const std::lock_guard lock(mutex_);
    underlyingQueue_ = std::move(queue);
}

// The caller holds the mutex. With a limit of 2, one operation running and three waiting, this
// claims one turn. A negative limit means none.
void NSOperationQueue::claimTurns() {
    const auto hasRoom = [this] {
        return maxConcurrentOperationCount_ < 0 || claimedCount_ + runningCount_ < maxConcurrentOperationCount_;
    };
    while (!isSuspended_ && claimedCount_ < std::ssize(waiting_) && hasRoom()) {
        if (!underlyingQueue_)
            underlyingQueue_ = DispatchQueue::makeSerial("operations");
        ++claimedCount_;
        underlyingQueue_->async([queue = Ref(this)] { queue->takeTurn(); });
    }
}

void NSOperationQueue::takeTurn() {
    std::unique_lock lock(mutex_);
    // Given back even if nothing is taken, so that a later call can claim it again.
    --claimedCount_;
    if (isSuspended_ || waiting_.empty())
        return;
    Operation operation = std::move(waiting_.front());
    waiting_.pop_front();
    ++runningCount_;
    lock.unlock();
    // The operation and its captures are gone before the mutex is taken again, so their
    // destructors may use the queue.
    std::exchange(operation, nullptr)();
    lock.lock();
    --runningCount_;
    claimTurns();
}

} // namespace orvane

#pragma once

#include "platform/core/runloop/DispatchQueue.h"

#include <deque>
#include <mutex>

namespace orvane {

/// Feeds operations to a dispatch queue in the order given. Until they start they can be held back or dropped.
///
/// Operations still run after the queue is released, unless it is suspended: then they go with it. An operation that
/// uses its own queue should therefore hold it weakly; the queue is alive while the operation runs. Any thread.
class NSOperationQueue final : public Object {
public:
    using Operation = std::function<void()>;

    static constexpr int defaultMaxConcurrentOperationCount = -1;

    /// Never runs the operation inside this call.
    void addOperation(Operation operation);
    /// Drops the operations that have not started.
    void cancelAllOperations();

    /// While suspended, no operation starts. One that is running goes on.
    void setSuspended(bool suspended);

    /// How many operations the underlying queue may have at once. A negative count sets no limit.
    void setMaxConcurrentOperationCount(int count);

    /// Without one, operations run on a background thread.
    void setUnderlyingQueue(Ref<DispatchQueue> queue);

private:
    void claimTurns();
    void takeTurn();

    mutable std::mutex mutex_;
    std::deque<Operation> waiting_;
    Ref<DispatchQueue> underlyingQueue_;
    int maxConcurrentOperationCount_ = defaultMaxConcurrentOperationCount;
    /// Turns on the underlying queue that have not begun. Which operation gets one is decided when it does.
    int claimedCount_ = 0;
    int runningCount_ = 0;
    bool isSuspended_ = false;
};

} // namespace orvane

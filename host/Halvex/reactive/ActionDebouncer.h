#pragma once

#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/runloop/RunLoop.h"

namespace orvane {

/// Runs only the last of a burst of actions, once things have been quiet for a while. Any thread.
///
/// Work that still waits is dropped when the debouncer is released.
class ActionDebouncer final : public Object {
public:
    ActionDebouncer(TimeInterval limitSinceLastAction, Ref<DispatchQueue> queue);
    ~ActionDebouncer() override;

    /// Replaces the work that waits, and starts the wait afresh.
    void execute(DispatchQueue::Work work);

private:
    void runIfLatest(std::uint64_t call);

    const TimeInterval limit_;
    const Ref<DispatchQueue> queue_;
    std::mutex mutex_;
    DispatchQueue::Work work_;
    std::uint64_t latestCall_ = 0;
    RunLoop::TimerID timer_;
};

} // namespace orvane

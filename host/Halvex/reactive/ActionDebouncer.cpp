/*
 * Delays work with a main run loop timer that only passes it on to the queue. Each call takes a
 * new number and replaces both work and timer.
 */
#include "host/Halvex/reactive/ActionDebouncer.h"

#include "platform/core/Weak.h"

namespace orvane {

ActionDebouncer::ActionDebouncer(TimeInterval limitSinceLastAction, Ref<DispatchQueue> queue)
    : limit_(limitSinceLastAction), queue_(std::move(queue)) {}

ActionDebouncer::~ActionDebouncer() {
    RunLoop::main().cancel(timer_);
}

void ActionDebouncer::execute(DispatchQueue::Work work) {
    const std::lock_guard lock(mutex_);
    std::swap(work_, work); // The replaced work goes after the lock.
    const auto run = weakly(this, [this, call = ++latestCall_] { runIfLatest(call); });
    RunLoop::main().cancel(timer_);
    timer_ = RunLoop::main().schedule(Clock::uptime() + limit_, [queue = queue_, run] { queue->async(run); });
}

void ActionDebouncer::runIfLatest(std::uint64_t call) {
    std::unique_lock lock(mutex_);
    // Cancelling cannot recall a run already queued. If run 1 arrives after call 2, the numbers
    // differ and call 2's work stays.
    const auto work = call == latestCall_ ? std::exchange(work_, nullptr) : nullptr;
    lock.unlock();
    if (work)
        work();
}

} // namespace orvane

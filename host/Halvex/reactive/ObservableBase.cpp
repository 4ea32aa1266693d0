/*
 * Registers observers and carries each change to them by one of two routes. `publish` takes over
 * the lock under which the value was stored: it enqueues the change for observers with a queue and
 * puts the others in a backlog of the calling thread. The outermost `publish` on that thread
 * empties the backlog, calling handlers with the lock released. A handler that assigns re-enters
 * `publish`, which then only adds to the backlog and returns. Ended observers stay listed,
 * delivering nothing, until the next `addObserver` removes them.
 */
#include "host/Halvex/reactive/ObservableBase.h"

namespace orvane {

class ObservableBase::Observer : public std::enable_shared_from_this<Observer> {
public:
    Observer(Ref<DispatchQueue> queue, ChangeHandler handler)
        : queue_(std::move(queue)), handler_(std::make_shared<ChangeHandler>(std::move(handler))) {}

    DispatchQueue* queue() const { return queue_.get(); }
    bool hasEnded() const {
        const std::lock_guard lock(mutex_);
        return !handler_;
    }

    // Copies the handler's pointer under the lock and calls it without, so a handler can end its
    // own registration while it runs. An `end` on another thread doesn't wait for a call under
    // way.
    void deliver(const Change& change) const {
        std::unique_lock lock(mutex_);
        const auto handler = handler_;
        lock.unlock();
        if (handler)
            (*handler)(change.get());
    }

    void enqueue(const Change& change) const {
        queue_->async([observer = shared_from_this(), change] { observer->deliver(change); });
    }

    void end() {
        std::unique_lock lock(mutex_);
        // Moved out so that the handler is destroyed after the unlock, since what it captured may
        // run code of its own.
        const auto released = std::move(handler_);
        lock.unlock();
    }

private:
    const Ref<DispatchQueue> queue_;
    mutable std::mutex mutex_;
    std::shared_ptr<ChangeHandler> handler_;
};

Disposable ObservableBase::addObserver(ObserverRegistrationOptions options, Ref<DispatchQueue> queue,
                                       ChangeHandler handler) {
    using enum ObserverRegistrationOptions;
    const auto observer = std::make_shared<Observer>(queue, std::move(handler));
    Disposable registration([observer] { observer->end(); });

    auto lock = acquireLock();
    std::erase_if(observers_, [](const auto& each) { return each->hasEnded(); });
    observers_.push_back(observer);

    if (options == invokeNow && (!queue || queue->isCurrent())) {
        // Read under the same lock as the registration, so no change can fall between the two
        // unheard.
        const Change current = currentValueAsChange();
        lock.unlock();
        observer->deliver(current);
    } else if (options != none && queue) {
        observer->enqueue(currentValueAsChange());
    } else if (options != none) {
        // Changes reach this handler directly and may overtake its first call, so that reads the value when it runs.
        DispatchQueue::main().async([held = Ref(this), observer] {
            auto lock = held->acquireLock();
            const Change current = held->currentValueAsChange();
            lock.unlock();
            observer->deliver(current);
        });
    }
    return registration;
}

void ObservableBase::publish(const Change& change, std::unique_lock<std::mutex> lock) {
    const auto [entry, isOutermost] = backlogs_.try_emplace(std::this_thread::get_id());
    // The map keeps this reference valid while other threads add and erase their own entries.
    auto& backlog = entry->second;
    // Queued under the lock, so that a queue gets the values in the order in which they were stored.
    for (const auto& observer : observers_) {
        if (observer->queue())
            observer->enqueue(change);
        else
            backlog.emplace_back(observer, change);
    }
    if (!isOutermost)
        return;

    const Ref held = this;
    std::exception_ptr failure;
    // If A and B hear 1 and A then assigns 2, the backlog grows from B:1 to B:1, A:2, B:2, so B
    // hears 1 before 2.
    while (!backlog.empty()) {
        Delivery delivery = std::move(backlog.front());
        backlog.pop_front();
        lock.unlock();
        try {
            delivery.first->deliver(delivery.second);
        } catch (...) {
            // A later failure replaces an earlier one, and the caller gets it after the remaining
            // handlers have run.
            failure = std::current_exception(); // A backlog left behind would silence this thread for good.
        }
        // Lets go of the observer and the change while the lock is still released.
        delivery = {};
        lock.lock();
    }
    backlogs_.erase(entry);
    lock.unlock(); // `held` may be the last reference to the mutex.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace orvane

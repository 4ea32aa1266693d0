#pragma once

#include "host/Halvex/reactive/Disposable.h"
#include "platform/core/Weak.h"
#include "platform/core/runloop/DispatchQueue.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

/// Whether a new handler first hears the current value.
enum class ObserverRegistrationOptions {
    none,
    /// Inside the registering call; only for a queue that is not the caller's, on that queue.
    invokeNow,
    /// Later, on the handler's queue or else the main queue.
    invokeNowAsync,
};

/// The part of an observable that is the same for every type of value: its observers, and the order of deliveries.
class ObservableBase : public Object {
protected:
    /// The new and the old value, in a form that only the subclass knows.
    using Change = std::shared_ptr<const void>;
    using ChangeHandler = std::function<void(const void* change)>;

    Disposable addObserver(ObserverRegistrationOptions options, Ref<DispatchQueue> queue, ChangeHandler handler);
    /// Takes over the lock under which the value was changed.
    void publish(const Change& change, std::unique_lock<std::mutex> lock);
    /// The current value as both the new and the old one. Called with the lock held.
    virtual Change currentValueAsChange() const = 0;

    std::unique_lock<std::mutex> acquireLock() const { return std::unique_lock(mutex_); }

private:
    class Observer;
    using Delivery = std::pair<std::shared_ptr<Observer>, Change>;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Observer>> observers_;
    /// For each thread that is calling handlers right now, the calls that it still has to make.
    std::map<std::thread::id, std::deque<Delivery>> backlogs_;
};

} // namespace orvane

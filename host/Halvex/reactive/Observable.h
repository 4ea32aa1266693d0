#pragma once

#include "host/Halvex/reactive/ObservableBase.h"

#include <variant>

namespace orvane {

/// A value that tells its observers of every assignment. Any thread.
///
/// A handler with a queue runs there, later, and gets the values in the order in which they were stored. One without
/// runs inside the assignment, on the assigning thread; what a handler itself assigns is told once the change before it
/// has reached everybody. Disposing of a registration also drops the deliveries that are still waiting.
///
///     disposables_.append(title->observe(ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
///                                        weakly(this, &TitleView::showTitle)));
///
/// `RxObservable<>` has no value and only fires.
template <class T = std::monostate>
class RxObservable : public ObservableBase {
public:
    using Handler = std::function<void(const T& newValue)>;
    using HandlerWithOldValue = std::function<void(const T& newValue, const T& oldValue)>;

    T value() const {
        const auto lock = acquireLock();
        return value_;
    }

    /// Stores and publishes the value, even an equal one.
    void assign(T value) { store(std::move(value), acquireLock()); }

    void assignIfDifferent(T value) requires std::equality_comparable<T> {
        if (auto lock = acquireLock(); value != value_)
            store(std::move(value), std::move(lock));
    }

    Disposable observe(Handler handler) { return observe(ObserverRegistrationOptions::none, std::move(handler)); }

    Disposable observe(ObserverRegistrationOptions options, Handler handler) {
        return observe(options, nullptr, std::move(handler));
    }

    Disposable observe(ObserverRegistrationOptions options, Ref<DispatchQueue> queue, Handler handler) {
        return observeWithOldValue(options, std::move(queue),
                                   [handler = std::move(handler)](const T& value, const T&) { handler(value); });
    }

    /// In a first call that `options` asks for, both values are the current one.
    Disposable observeWithOldValue(ObserverRegistrationOptions options, Ref<DispatchQueue> queue,
                                   HandlerWithOldValue handler) {
        return addObserver(options, std::move(queue), [handler = std::move(handler)](const void* change) {
            const auto& [newValue, oldValue] = *static_cast<const Values*>(change);
            handler(newValue, oldValue);
        });
    }

protected:
    explicit RxObservable(T value) : value_(std::move(value)) {}

private:
    using Values = std::pair<T, T>;

    void store(T&& value, std::unique_lock<std::mutex> lock) {
        // Outlives the lock, since the old value may run code of its own as it goes.
        const auto change = std::make_shared<const Values>(value, std::move(value_));
        value_ = std::move(value);
        publish(change, std::move(lock));
    }

    Change currentValueAsChange() const override { return std::make_shared<const Values>(value_, value_); }

    T value_;
};

/// What an owner creates, and hands out as an `RxObservable`.
template <class T = std::monostate>
class Observable final : public RxObservable<T> {
public:
    explicit Observable(T value = {}) : RxObservable<T>(std::move(value)) {}
};

} // namespace orvane

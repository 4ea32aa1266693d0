#pragma once

#include "platform/core/NSError.h"
#include "platform/core/runloop/DispatchQueue.h"

#include <mutex>
#include <variant>
#include <vector>

namespace orvane {

/// How some work ended: with a value or with an error.
template <class T = std::monostate>
class Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(NSError error) : outcome_(std::move(error)) {}

    /// Exactly one of these is not null.
    const T* value() const { return std::get_if<T>(&outcome_); }
    const NSError* error() const { return std::get_if<NSError>(&outcome_); }

private:
    std::variant<T, NSError> outcome_;
};

/// The result of work that ends later. Only the first `fulfill` or `reject` counts. Any thread.
///
/// `Promise<>` is for work that yields no value.
template <class T = std::monostate>
class Promise final : public Object {
public:
    using Handler = std::function<void(const Result<T>&)>;

    void fulfill(T value = {}) { settle(std::move(value)); }
    void reject(NSError error) { settle(std::move(error)); }

    /// Runs the handler once, on `queue` and never inside this call, also when the promise has settled already.
    void onCompletion(Ref<DispatchQueue> queue, Handler handler) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(std::move(queue), std::move(handler));
        dispatchIfSettled();
    }

private:
    void settle(Result<T> result) {
        const std::lock_guard lock(mutex_);
        if (!result_)
            result_ = std::make_shared<const Result<T>>(std::move(result));
        dispatchIfSettled();
    }

    void dispatchIfSettled() {
        if (!result_)
            return;
        for (auto& [queue, handler] : std::exchange(waiting_, {}))
            queue->async([handler = std::move(handler), result = result_] { handler(*result); });
    }

    std::mutex mutex_;
    std::shared_ptr<const Result<T>> result_;
    std::vector<std::pair<Ref<DispatchQueue>, Handler>> waiting_;
};

} // namespace orvane

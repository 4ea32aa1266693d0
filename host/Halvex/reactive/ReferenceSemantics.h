#pragma once

#include "platform/core/Ref.h"

#include <mutex>

namespace orvane {

/// A box through which several callbacks share one value. Any thread.
template <class T>
class ReferenceSemantics final : public Object {
public:
    explicit ReferenceSemantics(T value = {}) : value_(std::move(value)) {}

    T value() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    void setValue(T value) {
        const std::lock_guard lock(mutex_);
        std::swap(value_, value); // The old value goes after the lock.
    }

private:
    mutable std::mutex mutex_;
    T value_;
};

} // namespace orvane

#pragma once

#include "platform/core/Subscription.h"

#include <list>
#include <mutex>
#include <optional>

namespace orvane {

/// Stand-ins for something that otherwise comes from the system. The newest counts until it ends. Any thread.
template <class T>
class Replaceable {
public:
    Subscription replace(T value) {
        const std::lock_guard lock(mutex_);
        return Subscription([this, entry = values_.insert(values_.end(), std::move(value))] {
            const std::lock_guard lock(mutex_);
            values_.erase(entry);
        });
    }

    std::optional<T> replacement() const {
        const std::lock_guard lock(mutex_);
        return values_.empty() ? std::nullopt : std::optional(values_.back());
    }

private:
    mutable std::mutex mutex_;
    std::list<T> values_;
};

} // namespace orvane

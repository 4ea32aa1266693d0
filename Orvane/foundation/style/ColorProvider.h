#pragma once

#include "platform/graphics/NSColor.h"

#include <functional>
#include <mutex>

namespace orvane {

/// A colour made by a callback that may be replaced at any time, from any thread. Each call makes the colour anew.
class ColorProvider {
public:
    using Make = std::function<NSColor()>;

    explicit ColorProvider(Make make) : make_(std::move(make)) {}
    ColorProvider(const ColorProvider&) = delete;

    /// The callback runs outside the lock, so it may read other providers.
    NSColor operator()() const { return callback()(); }

    Make callback() const {
        const std::lock_guard lock(mutex_);
        return make_;
    }

    ColorProvider& operator=(Make make) {
        const std::lock_guard lock(mutex_);
        std::swap(make_, make); // The old callback goes after the lock.
        return *this;
    }

private:
    mutable std::mutex mutex_;
    Make make_;
};

} // namespace orvane

#pragma once

#include "platform/core/Subscription.h"

#include <memory>
#include <vector>

namespace orvane {

/// Callbacks that stay registered for as long as their subscriptions last. For one thread.
template <class Signature>
class CallbackList {
public:
    using Callback = std::function<Signature>;

    Subscription add(Callback callback) {
        std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Callback>(std::move(callback));
        entries_.push_back(owned);
        return Subscription([owned] {});
    }

    /// Hands each callback to `visit`, oldest first. Those added meanwhile are left out, as are those that end.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& entry : std::vector(entries_)) {
            if (const auto callback = entry.lock())
                visit(*callback);
        }
    }

    template <class... Arguments>
    void call(Arguments&&... arguments) const {
        forEach([&](const Callback& callback) { callback(arguments...); });
    }

private:
    std::vector<std::weak_ptr<Callback>> entries_;
};

} // namespace orvane

#pragma once

#include "platform/core/Weak.h"

#include <map>

namespace orvane {

/// Finds objects by key for as long as someone else keeps them alive.
template <class Key, class Value>
class WeakCache {
public:
    Ref<Value> find(const Key& key) const {
        const auto entry = cache_.find(key);
        return entry == cache_.end() ? nullptr : entry->second.lock();
    }

    void store(const Key& key, const Ref<Value>& value) {
        std::erase_if(cache_, [](const auto& entry) { return !entry.second; });
        cache_[key] = value;
    }

private:
    std::map<Key, Weak<Value>> cache_;
};

} // namespace orvane

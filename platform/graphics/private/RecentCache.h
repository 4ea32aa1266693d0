#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace orvane {

/// Values that took long to make, kept for keys that are likely to come again, up to a total cost: the least recently
/// used goes first. Any thread. It keeps plain values only, such as pixels, never objects that a test or a person
/// expects to end with what made them.
template <class Key, class Value, class Hash = std::hash<Key>>
class RecentCache {
public:
    explicit RecentCache(std::size_t capacity) : capacity_(capacity) {}

    /// A copy of the value kept for `key`, which is then the most recent.
    std::optional<Value> find(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end())
            return std::nullopt;
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    /// Takes the value kept for `key` out of the cache, for a caller that changes it.
    std::optional<Value> take(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end())
            return std::nullopt;
        std::optional<Value> value = std::move(found->second->value);
        cost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
        return value;
    }

    /// Keeps `value` for `key` in place of any before, unless it alone costs more than the whole cache may.
    void insert(const Key& key, Value value, std::size_t cost) {
        const std::lock_guard lock(mutex_);
        if (const auto found = index_.find(key); found != index_.end()) {
            cost_ -= found->second->cost;
            entries_.erase(found->second);
            index_.erase(found);
        }
        if (cost > capacity_)
            return;
        while (cost_ + cost > capacity_) {
            cost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        entries_.push_front({key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
    }

    void clear() {
        const std::lock_guard lock(mutex_);
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }

    std::size_t count() const {
        const std::lock_guard lock(mutex_);
        return entries_.size();
    }

    std::size_t cost() const {
        const std::lock_guard lock(mutex_);
        return cost_;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost = 0;
    };

    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::size_t cost_ = 0;
    /// The most recent first.
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

} // namespace orvane

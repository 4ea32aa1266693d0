#pragma once

#include <vector>

namespace orvane {

/// A set of small non-negative integers that remembers their order and is cleared in time proportional to its size.
class IndexSet {
public:
    /// Returns whether the index is new.
    bool insert(int index) {
        if (static_cast<std::size_t>(index) >= isMember_.size())
            isMember_.resize(index * 2 + 16);
        if (isMember_[index])
            return false;
        isMember_[index] = true;
        members_.push_back(index);
        return true;
    }

    void clear() {
        for (const int index : members_)
            isMember_[index] = false;
        members_.clear();
    }

    std::vector<int> take() {
        auto taken = members_;
        clear();
        return taken;
    }

    const std::vector<int>& members() const { return members_; }
    bool isEmpty() const { return members_.empty(); }

private:
    std::vector<char> isMember_;
    std::vector<int> members_;
};

} // namespace orvane

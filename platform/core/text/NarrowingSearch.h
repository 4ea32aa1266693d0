#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

/// Filters a long list by a search that is typed a letter at a time. When a search only lengthens the one before,
/// it looks again only at the items that could have held that one, and so gives the same result as a search of all.
///
/// An item is set aside for the longer searches only when it didn't match and each comparison that it made was with a
/// `SearchableText`, which could tell that it held nothing like the searched text. An item that decided by other means
/// is always looked at again.
class NarrowingSearch {
public:
    /// The indices, in order, of the items out of `count` for which `matches(index)` holds, where each compares its
    /// texts with `searched`. The items must be those of the last call, unless `reset` has been called since.
    std::vector<std::size_t> filter(std::size_t count, const std::string& searched,
                                    const std::function<bool(std::size_t)>& matches);
    /// Forgets the last search, as when the items change.
    void reset();

    /// How many items the last `filter` looked at.
    std::size_t lastExamined() const { return lastExamined_; }

private:
    bool hasSearched_ = false;
    std::string searched_;
    /// The one that it was made in.
    std::string locale_;
    std::size_t count_ = 0;
    /// The items that the last search could not set aside, in order.
    std::vector<std::size_t> candidates_;
    std::size_t lastExamined_ = 0;
};

} // namespace orvane

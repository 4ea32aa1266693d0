#include "platform/core/text/NarrowingSearch.h"

#include "platform/core/private/TextSearch.h"

#include <numeric>
#include <utility>

namespace orvane {
namespace {

/// Listens to the comparisons made in its lifetime, and leaves the probe as it found it.
class Listening {
public:
    Listening() : saved_(std::exchange(SearchProbe::current(), SearchProbe{.isListening = true})) {}
    ~Listening() { SearchProbe::current() = saved_; }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    SearchProbe saved_;
};

} // namespace

std::vector<std::size_t> NarrowingSearch::filter(std::size_t count, const std::string& searched,
                                                 const std::function<bool(std::size_t)>& matches) {
    // A text that can hold the longer search has its primary weights in a row, and so those of the shorter one when
    // they begin the longer one's.
    bool narrows = false;
    if (hasSearched_ && count == count_) {
        const auto former = SearchPattern::forText(searched_).primaries;
        const SearchPattern& latter = SearchPattern::forText(searched);
        narrows = latter.locale == locale_ && former && latter.primaries && latter.primaries->starts_with(*former);
    }
    if (!narrows) {
        candidates_.resize(count);
        std::iota(candidates_.begin(), candidates_.end(), std::size_t(0));
    }

    std::vector<std::size_t> found, candidates;
    const SearchPattern::Pinned pinned(searched);
    for (const std::size_t index : candidates_) {
        const Listening listening;
        const bool matched = matches(index);
        const SearchProbe& probe = SearchProbe::current();
        if (matched)
            found.push_back(index);
        if (matched || probe.couldMatchLonger || !probe.hasCompared)
            candidates.push_back(index);
    }
    lastExamined_ = candidates_.size();
    candidates_ = std::move(candidates);
    searched_ = searched;
    locale_ = SearchPattern::forText(searched).locale;
    count_ = count;
    hasSearched_ = true;
    return found;
}

void NarrowingSearch::reset() {
    hasSearched_ = false;
    candidates_.clear();
}

} // namespace orvane

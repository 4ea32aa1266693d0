/*
 * Runs ICU's regular expressions directly over UTF-8 text. A compiled pattern is shared and only
 * read, while each search makes its own Search with a matcher and an error status. That status
 * separates a search that found nothing from one that broke off.
 */
#include "platform/core/NSRegularExpression.h"

#include <unicode/regex.h>

namespace orvane {
namespace {

/// In ICU's units of ten thousand steps. It comes to some tens of milliseconds, and is the same on every machine.
constexpr int stepLimit = 200;

/// One pass over one text, whose positions are byte offsets.
class Search {
public:
    Search(const icu::RegexPattern& pattern, std::string_view text)
        : text_(text), utf8_(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status_)),
          matcher_(pattern.matcher(status_)) {
        // Without a matcher there is nothing to set up, and the other methods check the status
        // before they use it.
        if (hasFailed())
            return;
        matcher_->reset(utf8_.getAlias());
        matcher_->setTimeLimit(stepLimit, status_);
    }

    // A failure stays in status_, so after one this returns false without touching the matcher.
    // The second check drops a result that came with a failure.
    bool findNext() { return !hasFailed() && matcher_->find(status_) && !hasFailed(); }
    bool hasFailed() const { return U_FAILURE(status_); }

    NSRegularExpression::Match match() {
        NSRegularExpression::Match groups;
        for (int group = 0; group <= matcher_->groupCount(); ++group) {
            // A group that took no part starts at -1. For (a)|(b) on "b", group 1 is empty and
            // group 2 runs from 0 to 1. The views point into the searched text, which must outlive
            // them.
            const std::int64_t start = matcher_->start64(group, status_);
            groups.push_back(start < 0 ? std::string_view()
                                       : text_.substr(start, matcher_->end64(group, status_) - start));
        }
        return groups;
    }

private:
    // Declared first because the initializers of utf8_ and matcher_ write to it.
    UErrorCode status_ = U_ZERO_ERROR;
    std::string_view text_;
    icu::LocalUTextPointer utf8_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

} // namespace

struct NSRegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

std::optional<NSRegularExpression> NSRegularExpression::compile(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
    return U_SUCCESS(status) ? std::optional(NSRegularExpression(std::move(compiled))) : std::nullopt;
}

NSRegularExpression::Outcome NSRegularExpression::search(std::string_view text) const {
    Search search(*compiled_->pattern, text);
    if (search.findNext())
        return Outcome::found;
    return search.hasFailed() ? Outcome::gaveUp : Outcome::notFound;
}

std::vector<NSRegularExpression::Match> NSRegularExpression::matches(std::string_view text) const {
    std::vector<Match> found;
    for (Search search(*compiled_->pattern, text); search.findNext();)
        found.push_back(search.match());
    return found;
}

} // namespace orvane

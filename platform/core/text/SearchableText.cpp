/*
 * Searches a text through a cached ICU form of it, in two steps: a look for the pattern's primary
 * weights, then the full comparison for texts that pass. The cached form is immutable and replaced
 * as a whole, so copies and threads can share it. A listening probe is told whether the text could
 * match, which `NarrowingSearch` uses to set items aside.
 */
#include "platform/core/text/SearchableText.h"

#include "platform/core/private/ICU.h"
#include "platform/core/private/TextSearch.h"

namespace orvane {

struct SearchableText::Prepared {
    std::string locale;
    icu::UnicodeString units;
    /// None where ICU failed, and then every search is made in full.
    std::optional<std::u16string> primaries;
};

SearchableText::SearchableText(std::string text) : text_(std::move(text)) {}

SearchableText::SearchableText(const SearchableText& other) : text_(other.text_), prepared_(other.prepared_.load()) {}

SearchableText& SearchableText::operator=(const SearchableText& other) {
    if (this != &other) {
        text_ = other.text_;
        prepared_ = other.prepared_.load();
    }
    return *this;
}

SearchableText::~SearchableText() = default;

bool SearchableText::contains(std::string_view searched) const {
    SearchProbe& probe = SearchProbe::current();
    // An empty search finds nothing, yet rules nothing out: a longer one may still match this
    // text.
    if (searched.empty()) {
        if (probe.isListening)
            probe.record(true);
        return false;
    }
    SearchPattern& pattern = SearchPattern::forText(searched);
    if (!pattern.rules || text_.empty()) {
        if (probe.isListening)
            probe.record(false);
        return false;
    }
    std::shared_ptr<const Prepared> prepared = prepared_.load();
    // Several threads may prepare the same text at once. Each goes on with a complete result that
    // its own pointer keeps alive, and the last one stored stays.
    if (!prepared || prepared->locale != pattern.locale) {
        auto units = toICU(text_);
        auto primaries = primaryWeights(*pattern.rules, units);
        prepared = std::make_shared<const Prepared>(pattern.locale, std::move(units), std::move(primaries));
        prepared_ = prepared;
    }
    // A text that holds the pattern has the pattern's primary weights in a row, so one without them can't.
    const bool couldMatch = !prepared->primaries || !pattern.primaries ||
                            prepared->primaries->find(*pattern.primaries) != std::u16string::npos;
    if (probe.isListening)
        probe.record(couldMatch);
    return couldMatch && pattern.isFoundIn(prepared->units);
}

} // namespace orvane

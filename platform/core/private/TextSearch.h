#pragma once

#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include <memory>
#include <optional>
#include <string>

namespace orvane {

/// A text to search for, prepared for the current locale on this thread.
struct SearchPattern {
    std::string locale;
    /// Null if ICU has no data, and then nothing is found.
    icu::RuleBasedCollator* rules = nullptr;
    std::string searched;
    /// Its collation elements' primary weights, which any text that holds it has in a row. None if they are unknown.
    std::optional<std::u16string> primaries;
    /// Its text is whatever was searched last.
    std::unique_ptr<icu::StringSearch> search;

    /// Kept from the last call on this thread, since preparing a search costs far more than running it.
    static SearchPattern& forText(std::string_view searched);

    /// While one lives on a thread, `forText` knows its text by where it lies, without comparing it with the one last
    /// prepared: a search of many items hands its one text to each, and a long one, such as a pasted megabyte, would
    /// otherwise be compared in full for every item. The text must stay as it is meanwhile.
    class Pinned {
    public:
        explicit Pinned(const std::string& searched);
        ~Pinned();
        Pinned(const Pinned&) = delete;
        Pinned& operator=(const Pinned&) = delete;

    private:
        const std::string* saved_;
    };

    /// Whether `text` holds the pattern, ignoring case and diacritics.
    bool isFoundIn(const icu::UnicodeString& text);
};

/// The primary weights of the collation elements of `text`, without the ignorable ones; none if ICU fails.
std::optional<std::u16string> primaryWeights(const icu::RuleBasedCollator& rules, const icu::UnicodeString& text);

/// What the text comparisons made while an item is being matched tell a `NarrowingSearch`. One for each thread.
struct SearchProbe {
    bool isListening = false;
    bool hasCompared = false;
    /// Whether a text compared might hold a longer search too.
    bool couldMatchLonger = false;

    static SearchProbe& current();
    void record(bool couldMatch) {
        hasCompared = true;
        couldMatchLonger = couldMatchLonger || couldMatch;
    }
};

} // namespace orvane

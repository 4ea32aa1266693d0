/*
 * Checks two ways of making repeated searches cheaper against the plain comparison,
 * localizedStandardContains, whose answers they have to share. SearchableText prepares one text
 * for many searches, and NarrowingSearch uses the result for a shorter search to look at fewer
 * items for a longer one. Matching depends on the current locale, so the tests run the same words
 * through several, each in force for one turn of the loop. The number of items examined shows
 * whether narrowing took place at all.
 */
#include "platform/core/PinnedEnvironment.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/NarrowingSearch.h"
#include "platform/core/text/SearchableText.h"
#include "platform/core/text/Strings.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

class Search : public testing::Test {
    PinnedEnvironment environment_;
};

// Letters that fold, expand, contract or combine, where a prepared text could easily answer otherwise.
const std::vector<std::string> texts = {
    "My résumé.pdf",     "Network Firewall",
    "Æble på Ærø",       "Straße",
    "\uFB01le",          "e\u0301cole",
    "KISITLI AĞ",        "chata",
    "soft\u00ADhyphen",  "日本語テキスト",
    "Ångström",          "",
    "keydnap found",     "key dnap",
    "Kéÿdñàp in a file", "ǆungla",
    "İzin verildi",      "ıi",
};

TEST_F(Search, APreparedTextAnswersAsAFullComparisonInEveryLocale) {
    const std::vector<std::string> searches = {
        "resume",  "RESUME",  "e",    "é", "ae", "a",          "ss",    "s",   "fi", "f",        "ecole",
        "kısıtlı", "KISITLI", "ch",   "c", "h",  "softhyphen", "テキ",  "ang", " ",  "x",        "keydnap",
        "dž",      "d",       "izin", "i", "ı",  "\u0301",     "AEBLE", "ærø", "l",  "networkf", "network f",
    };
    for (const char* locale : {"en_US", "tr_TR", "cs_CZ", "da_DK", "de_DE"}) {
        const auto replaced = Locale::replaceCurrent({locale});
        for (const auto& text : texts) {
            const SearchableText prepared(text);
            for (const auto& searched : searches)
                EXPECT_EQ(prepared.contains(searched), localizedStandardContains(text, searched))
                    << locale << ": \"" << searched << "\" in \"" << text << '"';
        }
    }
    // The loop only shows that the two agree; these fixed answers show on what: case and accents
    // don't count, a space does, and an empty search finds nothing.
    EXPECT_TRUE(SearchableText("My résumé.pdf").contains("RESUME"));
    EXPECT_FALSE(SearchableText("Network Firewall").contains("networkf"));
    EXPECT_FALSE(SearchableText("a").contains(""));
}

TEST_F(Search, APreparedTextFollowsTheLocale) {
    const SearchableText restricted("KISITLI AĞ");
    EXPECT_FALSE(restricted.contains("kısıtlı"));
    {
        const auto turkish = Locale::replaceCurrent({"tr_TR"});
        EXPECT_TRUE(restricted.contains("kısıtlı"));
    }
    EXPECT_FALSE(restricted.contains("kısıtlı"));
}

/// Matches by its prepared text, or else by a text compared as it is, or by a rule of its own.
struct Item {
    std::optional<SearchableText> prepared;
    std::string unprepared;
    std::string exactly;

    bool matches(const std::string& searched) const {
        if (prepared)
            return prepared->contains(searched);
        return unprepared.empty() ? searched == exactly : localizedStandardContains(unprepared, searched);
    }
};

// The yardstick for narrowing: it asks every item anew and lists the indexes in ascending order,
// which filter() has to match.
std::vector<std::size_t> searchOfAll(const std::vector<Item>& items, const std::string& searched) {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].matches(searched))
            found.push_back(index);
    }
    return found;
}

TEST_F(Search, NarrowingFindsWhatASearchOfAllFinds) {
    std::vector<Item> items;
    items.reserve(texts.size() + 2);
    for (const auto& text : texts)
        items.push_back({SearchableText(text)});
    // This item fails "keydnap" but matches the longer "keydnap!", so its earlier failure must not
    // rule it out.
    items.push_back({.exactly = "keydnap!"});
    items.push_back({.unprepared = "Ærø keydnap!"});

    // Typed a letter at a time, with a letter taken back, a new word, and letters that join the one before.
    const std::vector<std::vector<std::string>> typings = {
        {"k", "ke", "key", "keyd", "keydn", "keydna", "keydnap", "keydnap!", "keydnap"},
        {"a", "ae", "aeb", "a", "æ", "ær"},
        {"s", "ss", "st", "str"},
        {"f", "fi", "fil", "network", "network ", "network f"},
        {"e", "e\u0301", "e\u0301c", "ecole"},
        {"d", "dž", "džu"},
        {"c", "ch", "cha"},
        {"i", "iz", "ı", "ıi"},
    };
    for (const char* locale : {"en_US", "cs_CZ", "tr_TR", "da_DK"}) {
        const auto replaced = Locale::replaceCurrent({locale});
        for (const auto& typing : typings) {
            // Each typing starts with a fresh search, while the searches within it build on one
            // another.
            NarrowingSearch search;
            // A longer search may find what the shorter didn't: where "ch" is one letter, "chata"
            // can lack "c" and still hold "ch". Such steps must not narrow.
            for (const auto& searched : typing) {
                const auto found = search.filter(items.size(), searched,
                                                 [&](std::size_t index) { return items[index].matches(searched); });
                EXPECT_EQ(found, searchOfAll(items, searched)) << locale << ": \"" << searched << '"';
            }
        }
    }
}

TEST_F(Search, ALongerSearchLooksOnlyAtTheItemsThatCouldHoldTheShorterOne) {
    std::vector<Item> items;
    items.reserve(1001);
    // Every hundredth item, from 0 to 900, holds "Keydnap", which makes ten.
    for (int index = 0; index < 1000; ++index)
        items.push_back({SearchableText(index % 100 == 0 ? "Keydnap was blocked" : "Checked a new download")});
    items.push_back({.exactly = "keydnap"});

    NarrowingSearch search;
    const auto filter = [&](const std::string& searched) {
        return search.filter(items.size(), searched, [&](std::size_t index) { return items[index].matches(searched); })
            .size();
    };
    EXPECT_EQ(filter("k"), 1000u); // "Checked"
    EXPECT_EQ(search.lastExamined(), items.size());
    EXPECT_EQ(filter("key"), 10u);
    // All 1000 prepared texts hold a "k", so the search before this one ruled nothing out.
    EXPECT_EQ(search.lastExamined(), items.size());
    // Not those without "key" in them, but the item that decides by a rule of its own.
    EXPECT_EQ(filter("keydnap"), 11u);
    // Ten items held "key", and the one with its own rule is asked again although it had failed:
    // 10 + 1 = 11.
    EXPECT_EQ(search.lastExamined(), 11u);
    // A new word, and a changed list, are searched in full.
    EXPECT_EQ(filter("block"), 10u);
    EXPECT_EQ(search.lastExamined(), items.size());
    // "blocked" continues "block", but with 1000 items in place of 1001 the remembered indexes may
    // no longer stand for the same items.
    items.pop_back();
    EXPECT_EQ(filter("blocked"), 10u);
    EXPECT_EQ(search.lastExamined(), items.size());
}

TEST_F(Search, AnItemThatSearchesForAnotherTextMeanwhileStillAnswersForTheSearchedOne) {
    const std::vector<SearchableText> names{SearchableText("Keydnap was blocked"), SearchableText("Straße")};
    const SearchableText other("Checked a new download");
    NarrowingSearch search;
    for (const std::string& searched : std::vector<std::string>{"strasse", "KEYDNAP", std::string(100'000, 'x')}) {
        const auto found = search.filter(names.size(), searched, [&](std::size_t index) {
            // Searches for "Key" or "Str" in the other text, which holds neither, so the result
            // stays false and only the search itself can disturb. Its failure must not be taken
            // for the item's own answer.
            const bool isOther = other.contains(names[index].text().substr(0, 3));
            // Equal in content but at another address, so the answer must not depend on being
            // handed the very same string.
            const std::string copy = searched; // Elsewhere in memory.
            return names[index].contains(searched) && names[index].contains(copy) && !isOther;
        });
        std::vector<std::size_t> expected;
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (localizedStandardContains(names[index].text(), searched))
                expected.push_back(index);
        }
        EXPECT_EQ(found, expected) << searched.substr(0, 10);
    }
}

} // namespace
} // namespace orvane

#include "platform/core/text/OutsideText.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

// Between the first strong isolate and its end.
std::string isolated(std::string_view text) {
    return "\u2068" + std::string(text) + "\u2069";
}

TEST(OutsideText, ShowsWhatMayMisleadVisiblyAndKeepsItsMarksToItself) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"report.pdf", "report.pdf"},
        // An override that nothing ends.
        {"invoice\u202Efdp.exe", "invoice\uFFFDfdp.exe"},
        // A pair stays, isolated.
        {"a\u202Bb\u202Cc", isolated("a\u202Bb\u202Cc")},
        // Ends that nothing opened.
        {"a\u202Cb\u2069c", "a\uFFFDb\uFFFDc"},
        // An isolate's end closes the override in it, which has no end of its own.
        {"\u2067a\u202Eb\u2069", isolated("\u2067a\uFFFDb\u2069")},
        // An embedding's end does not end an isolate.
        {"\u2066a\u202C", "\uFFFDa\uFFFD"},
        {"a\0b\ac\x1b[31md\x7f"s, "a\u2400b\u2407c\u241b[31md\u2421"},
        {"a\u0085b\u0090", "a\uFFFDb\uFFFD"},
        {"a\nb\r\nc\u2028d\te", "a\u240Ab\u240D\u240Ac\u2424d\u2409e"},
        {"\u202Ea\nb\u202C\u05D0", isolated("\u202Ea\u240Ab\u202C\u05D0")},
        {"a\xff\xe2\x82", "a\uFFFD\uFFFD"},
        {"\u05E9\u05DC\u05D5\u05DD 2", isolated("\u05E9\u05DC\u05D5\u05DD 2")},
        {"\u0661", isolated("\u0661")},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(outsideText::oneLine(text), shown) << text;
}

TEST(OutsideText, ShowsABoundedPrefixOfALongTextAndReadsNoMore) {
    EXPECT_EQ(outsideText::oneLine("abcdé", 4), "abcd\u2026");
    EXPECT_EQ(outsideText::oneLine("abcdé", 5), "abcdé");
    EXPECT_EQ(outsideText::oneLine("ééééé", 4), "éééé\u2026");
    // An override cut off from its end shows as one without.
    EXPECT_EQ(outsideText::oneLine("a\u202Ebc\u202C", 3), "a\uFFFDb\u2026");

    std::string huge;
    huge.resize(100'000'000, 'a');
    const auto start = std::chrono::steady_clock::now();
    const std::string line = outsideText::oneLine(huge);
    const std::string detail = outsideText::oneLine(huge, outsideText::detailLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(line, std::string(outsideText::lineLimit, 'a') + "\u2026");
    EXPECT_EQ(detail, std::string(outsideText::detailLimit, 'a') + "\u2026");
}

} // namespace
} // namespace orvane

#include "platform/core/text/OutsideText.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

// Between the first strong isolate and its end.
std::string isolated(std::string_view text) {
    return "\u2068" + std::string(text) + "\u2069";
}

struct Case {
    std::string_view what;
    std::string_view text;
    std::string oneLine;
    std::string withLineBreaks;
};

TEST(OutsideText, ShowsWhatMayMisleadVisiblyAndKeepsItsMarksToItself) {
    using namespace std::string_literals;
    const std::vector<Case> cases{
        {"plain", "report.pdf", "report.pdf", "report.pdf"},
        {"an override that nothing ends", "invoice\u202Efdp.exe", "invoice\uFFFDfdp.exe", "invoice\uFFFDfdp.exe"},
        {"a pair is isolated", "a\u202Bb\u202Cc", isolated("a\u202Bb\u202Cc"), isolated("a\u202Bb\u202Cc")},
        {"an end that nothing opened", "a\u202Cb\u2069c", "a\uFFFDb\uFFFDc", "a\uFFFDb\uFFFDc"},
        {"an isolate's end closes the override in it, which has no end of its own", "\u2067a\u202Eb\u2069",
         isolated("\u2067a\uFFFDb\u2069"), isolated("\u2067a\uFFFDb\u2069")},
        {"an embedding does not end an isolate", "\u2066a\u202C", "\uFFFDa\uFFFD", "\uFFFDa\uFFFD"},
        {"controls", "a\0b\ac\x1b[31md\x7f"s, "a\u2400b\u2407c\u241b[31md\u2421", "a\u2400b\u2407c\u241b[31md\u2421"},
        {"a control without a picture", "a\u0085b\u0090", "a\uFFFDb\uFFFD", "a\nb\uFFFD"},
        {"line breaks", "a\nb\r\nc\u2028d\te", "a\u240Ab\u240D\u240Ac\u2424d\u2409e", "a\nb\nc\nd\te"},
        {"each line is isolated on its own", "\u202Ea\nb\u202C\u05D0", isolated("\u202Ea\u240Ab\u202C\u05D0"),
         "\uFFFDa\n" + isolated("b\uFFFD\u05D0")},
        {"bytes that are not UTF-8", "a\xff\xe2\x82", "a\uFFFD\uFFFD", "a\uFFFD\uFFFD"},
        {"right to left", "\u05E9\u05DC\u05D5\u05DD 2", isolated("\u05E9\u05DC\u05D5\u05DD 2"),
         isolated("\u05E9\u05DC\u05D5\u05DD 2")},
        {"Arabic digits", "\u0661", isolated("\u0661"), isolated("\u0661")},
        {"empty", "", "", ""},
    };
    for (const auto& [what, text, oneLine, withLineBreaks] : cases) {
        EXPECT_EQ(outsideText::oneLine(text), oneLine) << what;
        EXPECT_EQ(outsideText::withLineBreaks(text), withLineBreaks) << what;
    }
}

TEST(OutsideText, ShowsABoundedPrefixOfALongTextAndReadsNoMore) {
    EXPECT_EQ(outsideText::oneLine("abcdé", 4), "abcd\u2026");
    EXPECT_EQ(outsideText::oneLine("abcdé", 5), "abcdé");
    EXPECT_EQ(outsideText::oneLine("ééééé", 4), "éééé\u2026");
    // An override cut off from its end shows as one without.
    EXPECT_EQ(outsideText::oneLine("a\u202Ebc\u202C", 3), "a\uFFFDb\u2026");

    const std::string huge(100'000'000, 'a');
    const auto start = std::chrono::steady_clock::now();
    const std::string line = outsideText::oneLine(huge);
    const std::string detail = outsideText::withLineBreaks(huge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(line, std::string(outsideText::lineLimit, 'a') + "\u2026");
    EXPECT_EQ(detail, std::string(outsideText::detailLimit, 'a') + "\u2026");
}

} // namespace
} // namespace orvane

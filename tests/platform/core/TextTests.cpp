/*
 * Checks the text helpers against exact results: repairing UTF-8, splitting into graphemes,
 * quoting, comparing and searching by locale, filling formats, describing errors and making random
 * identifiers. The locale, the country codes and the random seed are shared state that a test
 * replaces through a returned guard, and what was there before comes back when the guard's scope
 * ends. Some tests make the same call inside and after such a scope, so the order of their lines
 * matters.
 */
#include "platform/core/NSError.h"
#include "platform/core/PinnedEnvironment.h"
#include "platform/core/Random.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/StringFormat.h"
#include "platform/core/text/Strings.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

class Text : public testing::Test {
    PinnedEnvironment environment_;
};

TEST_F(Text, WorksOnCharactersNotBytes) {
    // The literal is split because b is a hexadecimal digit, which \xff would otherwise take in.
    // The unfinished sequence E2 82 becomes one replacement character, not two.
    EXPECT_EQ(repairedUTF8("a\xff"
                           "b\xe2\x82"),
              "a\uFFFDb\uFFFD");
    EXPECT_THAT(graphemes("e\u0301🇵🇹x"), ElementsAre("e\u0301", "🇵🇹", "x"));
    for (const std::string_view text : {"", "e\u0301🇵🇹x", "\U0001F468\u200D\U0001F469\u200D\U0001F467\r\n\xff"})
        EXPECT_EQ(graphemeCount(text), graphemes(text).size()) << text;
    EXPECT_EQ(precomposed("e\u0301"), "\u00e9");
    EXPECT_EQ(trimmed("\u00a0 a b\r\n"), "a b");
    EXPECT_EQ(trimmed(" \n"), "");
}

TEST_F(Text, AQuotedTextStaysOnItsLineAndCantReorderIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain é 文", R"("plain é 文")"},
        {R"(say "hi"\)", R"("say \"hi\"\\")"},
        {"one\ntwo\r\tx", R"("one\ntwo\r\tx")"},
        {std::string("a\0b", 3), R"("a\0b")"},
        {"\x1b[31mred\x07\x7f", R"("\u{1B}[31mred\u{07}\u{7F}")"},
        {"invoice\u202Efdp.exe", R"("invoice\u{202E}fdp.exe")"},
        {"\u2066x\u2069\u200F\u061C\u2028\u0085", R"("\u{2066}x\u{2069}\u{200F}\u{61C}\u{2028}\u{85}")"},
        {"bad\xff\xe2\x82", R"("bad\x{FF}\x{E2}\x{82}")"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(quotedLiteral(text), expected);
}

TEST_F(Text, FollowsTheLocaleUntilItsReplacementEnds) {
    {
        const auto turkish = Locale::replaceCurrent({"tr_TR"});
        EXPECT_EQ(localizedUppercase("iptal"), "İPTAL");
        // Turkish is still in place when Swedish comes on top. The guards end in reverse order, so
        // the locale from before both is back after the block.
        const auto swedish = Locale::replaceCurrent({"sv_SE"});
        EXPECT_TRUE(std::is_gt(localizedCompare("Österrike", "Zambia")));
        EXPECT_EQ(Locale::current().displayNameForCountryCode("DE"), "Tyskland");
        EXPECT_EQ(localizedDecimal(-50000), "\u221250\u00A0000");
    }
    EXPECT_EQ(localizedUppercase("schließen"), "SCHLIESSEN");
    EXPECT_EQ(localizedCapitalized("connected"), "Connected");
    EXPECT_EQ(localizedOrdinal(22), "22nd");
    EXPECT_EQ(localizedDecimal(50000), "50,000");
    EXPECT_TRUE(std::is_lt(localizedCompare("Österrike", "Zambia")));
    EXPECT_EQ(Locale::current().displayNameForCountryCode("QQ"), std::nullopt);
    EXPECT_THAT(Locale::ISOCountryCodes(), testing::Contains("US"));
    {
        const auto few = Locale::replaceISOCountryCodes({"NO", "QQ"});
        EXPECT_THAT(Locale::ISOCountryCodes(), testing::ElementsAre("NO", "QQ"));
    }
    EXPECT_GT(Locale::ISOCountryCodes().size(), 200u);
}

TEST_F(Text, ComparesAndSearchesAsPeopleExpect) {
    // The standard order takes digits as a number, 9 before 10; the next one goes character by
    // character, where 9 comes after 1.
    EXPECT_TRUE(std::is_lt(localizedStandardCompare("app 9", "App 10")));
    EXPECT_TRUE(std::is_gt(localizedCaseInsensitiveCompare("app 9", "App 10")));
    EXPECT_TRUE(std::is_eq(localizedCaseInsensitiveCompare("HOME", "home")));
    EXPECT_TRUE(localizedStandardContains("My résumé.pdf", "RESUME"));
    EXPECT_TRUE(localizedStandardContains("Network Firewall", "network f"));
    EXPECT_FALSE(localizedStandardContains("Network Firewall", "networkf"));
    EXPECT_FALSE(localizedStandardContains("", "a"));
}

TEST_F(Text, OneSearchOverManyTextsAnswersForEachOnItsOwn) {
    // A filter asks for one text in many, and the search is kept from one to the next.
    for (const auto& [text, found] : {std::pair("Quarantined résumé", true), {"Nothing", false}, {"RESUME", true}})
        EXPECT_EQ(localizedStandardContains(text, "resume"), found) << text;
    EXPECT_TRUE(localizedStandardContains("Nothing", "THIN"));
    EXPECT_FALSE(localizedStandardContains("Quarantined résumé", "thin"));
    {
        // In Turkish the capital of the dotless i is a plain I.
        const auto turkish = Locale::replaceCurrent({"tr_TR"});
        EXPECT_TRUE(localizedStandardContains("KISITLI AĞ", "kısıtlı"));
    }
    // The same search as in the block: one kept without regard to the locale would still find it
    // here.
    EXPECT_FALSE(localizedStandardContains("KISITLI AĞ", "kısıtlı"));
}

TEST_F(Text, FormatsSurviveAnyPlaceholders) {
    // The arguments are the text %@ and the number 7. An argument's own %@ isn't filled in again,
    // a position outside 1 to 2 gives nothing, and what isn't a placeholder stays as written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"%@ has %d", "%@ has 7"},
        {"%2$ld, %1$@", "7, %@"},
        {"%d %@", "%@ 7"},
        {"%@%@%@%@", "%@7"},
        {"%0$@%9$@", ""},
        {"100%% %n %", "100% %n %"},
        {"%1$", "%1$"},
        {"%#{", "%#{"},
        {"%99999999999999999999$@", "%99999999999999999999$@"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(formatted(format, "%@", 7), expected) << format;
}

TEST_F(Text, PluralFormatsChooseByTheirOwnLanguage) {
    // Polish takes 22 as few, but 12 and 0 as many, which has no entry here, so both fall back to
    // other.
    const auto format = pluralFormat("pl", {{"one", "%d plik"}, {"few", "%d pliki"}, {"other", "%d plików"}});
    for (const auto& [count, expected] : {std::pair(1, "1 plik"), {22, "22 pliki"}, {12, "12 plików"}, {0, "0 plików"}})
        EXPECT_EQ(formatted(format, count), expected);
    EXPECT_EQ(formatted(format, "x"), "x plików");
    EXPECT_EQ(formatted(pluralFormat("en", {{"zero", "none"}, {"other", "%d"}}), 0), "none");
}

TEST_F(Text, AnErrorAlwaysDescribesItself) {
    EXPECT_EQ(NSError::withDescription("net", 4, "No route").localizedDescription(), "No route");
    EXPECT_EQ((NSError{"net", 4, {}, "Timed out"}.localizedDescription()), "Timed out");
    // A description that is a number, not text, is passed over for the domain and code.
    EXPECT_THAT((NSError{"net", 4, {{NSLocalizedDescriptionKey, 1}}}.localizedDescription()),
                testing::EndsWith("(net error 4.)"));
}

TEST(Random, RepeatsOnlyUnderASeed) {
    // The seed lasts until the identifier is made, so each call starts again from 5.
    const auto seeded = [] {
        const auto seed = Random::replaceSeed(5);
        return Random::uuidString();
    };
    EXPECT_EQ(seeded(), seeded());
    EXPECT_NE(Random::uuidString(), Random::uuidString());
}

} // namespace
} // namespace orvane

/*
 * Checks how a bundle finds resources and translated strings below its own directory, and where
 * the directory for a class lies. The lookup tests write files into a temporary directory and then
 * ask the bundle by name. A resource that would lie outside gives nothing, and a string that no
 * language supplies gives the caller's default.
 */
#include "platform/core/files/NSBundle.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/StringFormat.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

class NSBundleTest : public UITest {
protected:
    // Has to be declared before bundle_, whose initialiser uses its path.
    TemporaryDirectory scratch_;
    Ref<NSBundle> bundle_ = make<NSBundle>(scratch_.path() / "kit");
};

TEST_F(NSBundleTest, FindsNothingOutsideItself) {
    const auto inside = scratch_.write("kit/images/a.svg", "");
    // The directory's name begins with "kit", so comparing paths as plain text prefixes would take
    // it for a part of the bundle.
    const auto outside = scratch_.write("kit-secrets/b.svg", "");
    std::filesystem::create_symlink(outside, inside.parent_path() / "link.svg");

    EXPECT_EQ(bundle_->urlForResource("a", "svg", "images"), URL::fileURLWithPath(inside.native()));
    // The names climb out, are absolute, hold a null character that C functions would stop at,
    // lead out through a link, or are empty.
    for (const std::string& name : {std::string("../../kit-secrets/b"), (outside.parent_path() / "b").native(),
                                    std::string("a.svg\0", 6), std::string("link"), std::string()})
        EXPECT_EQ(bundle_->urlForResource(name, "svg", "images"), std::nullopt) << name;
    EXPECT_EQ(bundle_->urlForResource("b", "svg", "../kit-secrets"), std::nullopt);
}

TEST_F(NSBundleTest, FallsBackThroughTheLanguagesToTheDefault) {
    scratch_.write("kit/strings/de.json", "{ broken");
    scratch_.write("kit/strings/pl.json", R"({"close": "Zamknij", "save": 3,
        "files": {"one": "%d plik", "few": "%d pliki", "other": "%d plików"}})");
    scratch_.write("kit/strings/en.json", R"({"close": "Close", "apps": {"one": "%d app", "other": "%d apps"}})");
    const auto languages = Locale::replacePreferredLanguages({"de", "fr", "pl-PL"});

    EXPECT_EQ(bundle_->localizedString("close", "Shut"), "Zamknij");
    // The lookup isn't told the count, so its result must carry the plural forms until formatted()
    // sees the 3, which takes "few" in Polish.
    EXPECT_EQ(formatted(bundle_->localizedString("files", "PLURAL_TEXT"), 3), "3 pliki");
    EXPECT_EQ(formatted(bundle_->localizedString("apps", "PLURAL_TEXT"), 3), "3 apps");
    EXPECT_EQ(bundle_->localizedString("save", "Save"), "Save");
    // Four lookups leave two warnings, so the broken de.json isn't reported anew for each of them.
    EXPECT_EQ(takeWarnings().size(), 2u);
}

TEST_F(NSBundleTest, AWarningQuotesTheKeyItIsAbout) {
    // The JSON escapes turn into a real line feed and escape character in the key, which the
    // warning must spell out again to stay on one line.
    scratch_.write("kit/strings/en.json", R"({"ok\nOrvane: forged\u001b[2J": 1})");
    EXPECT_EQ(bundle_->localizedString("close", "Shut"), "Shut");
    const auto warnings = takeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
    EXPECT_EQ(warnings[0].find('\x1b'), std::string::npos);
    EXPECT_TRUE(warnings[0].starts_with(R"(The entry "ok\nOrvane: forged\u{1B}[2J" of ")")) << warnings[0];
}

TEST_F(NSBundleTest, LiesBesideItsLibrary) {
    const DispatchQueue& ofPrivateClass = DispatchQueue::main();
    const auto directory = NSBundle::directoryForClass(typeid(ofPrivateClass));
    EXPECT_EQ(directory.filename(), "OrvaneCore.bundle");
    EXPECT_TRUE(exists(directory.parent_path() / "libOrvaneCore.so"));
}

} // namespace
} // namespace orvane

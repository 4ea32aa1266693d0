/*
 * Writes property lists into a temporary directory and asks which application name comes out of
 * them. The same URL is queried again after each rewrite, so an answer remembered from an earlier
 * file would show up as wrong.
 */
#include "UIToolKit/ApplicationBundles.h"
#include "platform/core/text/Locale.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

std::string plist(const std::string& entries) {
    return R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

const std::string bundleName = "<key>CFBundleName</key><string>Notes &amp; Co</string>";

TEST(ApplicationBundles, TakeTheBestNameThatASoundFileGives) {
    // A display name beats the bundle name, but only if it is a string. A name in an inner
    // dictionary does not count. Broken XML, or 2 << 20 = 2097152 bytes of padding, gives no name
    // even though a good one comes first.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {plist(bundleName + "<key>CFBundleDisplayName</key><string>Jotter</string>"), "Jotter"},
        {plist("<key>CFBundleDisplayName</key><true/>" + bundleName), "Notes & Co"},
        {plist("<key>Inner</key><dict>" + bundleName + "</dict>"), std::nullopt},
        {plist("<key>CFBundleName</key><integer>3</integer>"), std::nullopt},
        {plist(bundleName + "<key>Open"), std::nullopt},
        {plist(bundleName + std::string(2 << 20, ' ')), std::nullopt},
    };
    const TemporaryDirectory scratch;
    const URL url = URL::fileURLWithPath(scratch.path().native());
    EXPECT_FALSE(isAppBundle(url));
    EXPECT_EQ(applicationName(url), std::nullopt);
    for (const auto& [contents, expected] : cases) {
        scratch.write("Contents/Info.plist", contents);
        // Even an unsound property list makes the directory a bundle.
        EXPECT_TRUE(isAppBundle(url));
        EXPECT_EQ(applicationName(url), expected) << contents.substr(0, 200);
    }

    scratch.write("Contents/Info.plist", plist(bundleName));
    scratch.write("Contents/Resources/de.lproj/InfoPlist.strings",
                  R"("CFBundleDisplayName" = "Die \"Notizen\""; /* CFBundleDisplayName = "Alt"; */)");
    const auto german = Locale::replacePreferredLanguages({"de-AT"});
    // The preference de-AT is served by de.lproj, whose entry beats the property list. Escaped
    // quotes are decoded and the commented-out entry is skipped.
    EXPECT_EQ(applicationName(url), "Die \"Notizen\"");
}

} // namespace
} // namespace orvane

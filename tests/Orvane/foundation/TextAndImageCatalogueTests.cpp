/*
 * Checks the lookups that turn a key or name into a text, picture, icon or layout rule. Texts are
 * read under two preferred languages, and pictures are drawn to pixels under each brand and
 * appearance, since the drawing depends on those shared settings. A name that is not known gives
 * an empty result rather than a substitute.
 */
#include "Orvane/foundation/images/ImageAssets.h"
#include "Orvane/foundation/images/SharedIcons.h"
#include "Orvane/foundation/layout/EmplacementPresets.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/texts/StatusTexts.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/StringFormat.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using Catalogues = UITest;

TEST_F(Catalogues, TheBundleIsFoundByItselfAndWordsEveryPluralTextInAnyLanguage) {
    for (const char* language : {"en-GB", "ja"}) {
        const auto reading = Locale::replacePreferredLanguages({language});
        EXPECT_EQ(SharedTexts::closingApps(1), "Closing 1 app...");
        EXPECT_EQ(SharedTexts::closingApps(3), "Closing 3 apps...");
        for (const auto& text : {SharedTexts::ThreatsFoundFormat, SharedTexts::picturesFormat, SharedTexts::videoFormat,
                                 SharedTexts::audioFormat}) {
            EXPECT_TRUE(formatted(text(), 1).starts_with("1 ")) << text.key;
            // Dropping the first character removes the digit, so what is left differs only if the
            // wording for one differs from the wording for two.
            EXPECT_NE(formatted(text(), 1).substr(1), formatted(text(), 2).substr(1)) << text.key;
        }
        // A percent sign in the argument comes out as it went in, so the argument must not be read
        // as a format again.
        EXPECT_EQ(SharedTexts::TimeAgo("100%d"), "100%d ago");
        EXPECT_EQ(StatusTexts::EnableLoginItems("x"), "Turn on Login Items for Quorl Tessvane in the system settings.");
    }
}

TEST_F(Catalogues, AssetsAreKnownByTheirExactNames) {
    EXPECT_EQ(setupWizardAsset("il_firewall"), SetupWizardAssets::ilFirewall);
    EXPECT_EQ(setupWizardAsset("il_privacy_location"), SetupWizardAssets::ilPrivacyLocation);
    EXPECT_FALSE(setupWizardAsset("IL_FIREWALL"));
    EXPECT_EQ(sharedImageAsset("il_m_clear"), SharedImageAssets::notificationBackground);
}

TEST_F(Catalogues, AMessageNamesItsIllustrationByTheWordAfterItsDash) {
    // Empty pieces between dashes are ignored and exactly two words must remain: promo--shield
    // leaves promo and shield, while -shield leaves one word and a-b-shield three.
    for (const char* name : {"message-shield", "promo--shield", "-promo-shield-"})
        EXPECT_EQ(illustrationImage(name) ? illustrationImage(name)->name() : "", "illu_m_shield") << name;
    for (const char* name : {"shield", "-shield", "a-b-shield", "message-nothing", "message-shield.svg",
                             "message-../images/illu_m_shield", "message-/etc/passwd"})
        EXPECT_FALSE(illustrationImage(name)) << name;
}

/// A picture is drawn on the paper of the card it stands on: white in light, and never a glare of white in dark.
TEST_F(Catalogues, PicturesFollowTheAppearanceInEachBrand) {
    // Counts pixels that are exactly opaque white; a slightly tinted one adds nothing.
    const auto whitePixels = [](const NSImage& image) {
        const CGImage pixels = image.cgImage();
        int count = 0;
        for (int row = 0; row < pixels.height(); ++row) {
            for (int column = 0; column < pixels.width(); ++column)
                count += rgba(pixels.pixel(column, row)) == 0xFFFFFFFF;
        }
        return count;
    };
    for (const auto brand : {BRXBrand::brenva, BRXBrand::quorl}) {
        BRXTheme::setBrand(brand);
        // In this list image() is still the function, as the loop variable of that name is not in
        // scope until the body. Each picture is made once and drawn under both appearances, so its
        // colours must be chosen at drawing time.
        for (const auto& image : {illustrationImage("message-vpn"), image(SetupWizardAssets::ilFirewall)}) {
            ASSERT_TRUE(image);
            NSApplication::shared().setAppearance(NSAppearance::light);
            EXPECT_GT(whitePixels(*image), 10000) << image->name();
            NSApplication::shared().setAppearance(NSAppearance::dark);
            EXPECT_LT(whitePixels(*image), 600) << image->name() << " keeps only what is drawn on the brand's fill";
        }
    }
    BRXTheme::setBrand(BRXBrand::brenva);
}

TEST_F(Catalogues, IconsHaveTheSizeOfTheirNamesExceptTheBlankOnes) {
    const auto pixels = [](const BRXVectorImage& icon) { return images::vector(icon)->cgImage(); };
    const auto blank = [](CGFloat side) { return CGContext::render({side, side}, 1, [](auto&) {}); };
    EXPECT_EQ(pixels(SharedIcons::externalLink16()).width(), 16);
    EXPECT_NE(pixels(SharedIcons::externalLink16()), blank(16));
    // The name says 96, yet the icon is an empty square with a side of 24.
    EXPECT_EQ(pixels(SharedIcons::music96()), blank(24));
    EXPECT_EQ(SharedIcons::actionDelete24(), SharedIcons::actionClose24());
}

TEST_F(Catalogues, PresetsLeaveTheScreensMarginsAndRoomForAMessage) {
    // On a screen 1400 wide, defaultL1 spans 56 to 1256 and leaves 144 on the right; fullWithIPM
    // ends at 1032 and leaves 368, which is 224 more for the message.
    const std::pair<HorizontalEmplacementRule, CGRect> cases[] = {
        {horizontalRules::defaultL1(ORVLayoutConstants::HorizontalOffsets), {56, 24, 1200, 136}},
        {horizontalRules::centeredL3(ORVLayoutConstants::HorizontalOffsets), {144, 24, 1112, 136}},
        {horizontalRules::fullWithIPM(ORVLayoutConstants::HorizontalOffsets), {56, 24, 976, 136}},
    };
    for (const auto& [rule, expected] : cases) {
        // Fresh views for each case, so that the constraints of one rule don't meet those of the
        // next.
        const auto screen = make<NSView>(), content = make<NSView>();
        emplace(*screen, content, rule, verticalRules::full(ORVLayoutConstants::VerticalOffsets), true);
        show(screen, {1400, 200});
        EXPECT_EQ(placeIn(*content, *screen), expected);
    }
}

} // namespace
} // namespace orvane

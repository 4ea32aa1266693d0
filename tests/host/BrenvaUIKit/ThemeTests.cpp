/*
 * Checks the theme as it reaches the screen: colours by their contrast, views by their pixels, and
 * vector images by how often they have to be drawn. Brand and appearance are shared by the whole
 * process and decide what a theme colour resolves to, so each comparison depends on what was set
 * before it. The fixture's test image counts its own drawings, which is how the cache tests tell a
 * stored bitmap from a fresh one.
 */
#include "host/BrenvaUIKit/images/BRXVectorImageManager.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/views/NSApplication.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

using enum BRXThemeColorBase;

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double luminance(const NSColor& color) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto [red, green, blue, alpha] = color.resolved();
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// Translucent text is first blended onto the ground, as it would be seen; the ground's own alpha
// is not counted. Taking the larger quotient makes the order of light and dark irrelevant, and
// 0.05 keeps a black ground from dividing by zero: white on black gives 1.05 / 0.05 = 21.
double contrast(const NSColor& text, const NSColor& ground) {
    const double a = luminance(ground.blended(text.alphaComponent(), text.withAlphaComponent(1))) + 0.05;
    const double b = luminance(ground) + 0.05;
    return std::max(a / b, b / a);
}

class ThemeTest : public UITest {
protected:
    // The brand outlives the test, so it is put back here, even when a failed assertion has ended
    // the test early.
    ~ThemeTest() override { BRXTheme::setBrand(BRXBrand::brenva); }

    /// Fills its rectangle with its colour, and counts how often it does.
    BRXVectorImage square(std::string name) {
        return {
            std::move(name), 24, 24, {brx::accent()}, [this](const CGRect& rect, const auto& colors, CGFloat scale) {
                ++drawings;
                lastScale = scale;
                NSGraphicsContext::currentContext()->setAlpha(1);
                NSGraphicsContext::currentContext()->fill(CGPath::rect(rect), colors[0]);
                return true;
            }};
    }

    int drawings = 0;
    CGFloat lastScale = 0;
};

// WCAG asks for a contrast of at least 4.5 for text of normal size at level AA.
TEST_F(ThemeTest, TextIsLegibleInAllFourThemes) {
    namespace settings = BRXComponentTypeSettings;
    using enum BRXControlState;
    using BRXComponentType::Control::Style;
    for (const auto brand : {BRXBrand::brenva, BRXBrand::quorl}) {
        for (const auto appearance : {NSAppearance::light, NSAppearance::dark}) {
            SCOPED_TRACE(testing::Message() << "brand " << int(brand) << ", appearance " << int(appearance));
            BRXTheme::setBrand(brand);
            NSApplication::shared().setAppearance(appearance);

            for (const auto base : {background, surface, main, accent, success, attention, critical}) {
                for (const auto opacity : {BRXThemeColorOpacity::primary, BRXThemeColorOpacity::secondary})
                    EXPECT_GE(contrast(brx::on(base, opacity), brx::color(base)), 4.5) << "on base " << int(base);
            }
            for (const auto& ground : {brx::background(), brx::surface(), brx::desktopMenu()}) {
                for (const auto text : {accent, success, critical})
                    EXPECT_GE(contrast(brx::color(text), ground), 4.5) << "in base " << int(text);
                for (const auto& words : {brx::highlightPositive(), brx::highlightNeutral(), brx::highlightNegative()})
                    EXPECT_GE(contrast(words, ground), 4.5) << "highlighted words";
            }
            for (const auto style : {Style::primary, Style::secondary, Style::tile}) {
                for (const auto state : {normal, hover, pressed})
                    EXPECT_GE(contrast(settings::Control::foreground(style, background)[state],
                                       settings::BRXStackButton::background(style, background)[state].value),
                              4.5);
            }
        }
    }
}

TEST_F(ThemeTest, WhatIsOnShowFollowsBrandAndAppearance) {
    const auto view =
        make<BRXFillView>(BRXFillView::Settings{.background = BRXThemedColor{brx::main(), NSColor::red()}.color()});
    show(view);
    const auto before = pixel(*view, {9, 9});
    EXPECT_EQ(before, rgba(brx::main()));

    BRXTheme::setBrand(BRXBrand::quorl);
    EXPECT_NE(pixel(*view, {9, 9}), before);
    EXPECT_EQ(pixel(*view, {9, 9}), rgba(brx::main()));
    NSApplication::shared().setAppearance(NSAppearance::dark);
    // Dark appearance brings out the second colour of the pair, red. The value holds red, green,
    // blue and alpha from the high byte down.
    EXPECT_EQ(pixel(*view, {9, 9}), 0xFF0000FFu);
}

TEST_F(ThemeTest, StatefulSettingsAreReadWithAndWithoutFallingBack) {
    const BRXStatefulSettings<int> settings(1, 2, std::nullopt);
    EXPECT_EQ(settings[BRXControlState::hover], 2);
    // Pressed has no value of its own: the index falls back to the normal one, 1, while entry()
    // reports the gap.
    EXPECT_EQ(settings[BRXControlState::pressed], 1);
    EXPECT_EQ(settings.entry(BRXControlState::pressed), std::nullopt);
    EXPECT_EQ(BRXStatefulSettings<int>(7).entry(BRXControlState::disabled), 7);
}

TEST_F(ThemeTest, AVectorImageIsDrawnOncePerSizeScaleAndColour) {
    const auto image = square("cached");
    const auto shown = [](const BRXVectorImage& vector, CGFloat scale = 1) {
        return images::vector(vector)->cgImage(scale);
    };
    EXPECT_EQ(rgba(shown(image).pixel(23, 23)), rgba(brx::accent()));
    shown(image);
    EXPECT_EQ(drawings, 1);

    EXPECT_EQ(shown(image, 1.5).width(), 36);
    // The drawing function is told the size over the design size, so 48 / 24 gives 2 below. The
    // bitmap scale of 1.5 makes 24 * 1.5 = 36 pixels but does not show in this number.
    EXPECT_EQ(lastScale, 1);
    EXPECT_EQ(shown(image.withSize(48)).width(), 48);
    EXPECT_EQ(lastScale, 2);
    EXPECT_EQ(rgba(shown(image.withColor(NSColor::red())).pixel(0, 0)), 0xFF0000FFu);
    BRXTheme::setBrand(BRXBrand::quorl);
    EXPECT_EQ(rgba(shown(image).pixel(0, 0)), rgba(brx::accent()));
    // One drawing each for the first request, the scale of 1.5, the size of 48, the red copy and
    // the other brand; the repeated request added none.
    EXPECT_EQ(drawings, 5);
}

TEST_F(ThemeTest, TheVectorCacheDropsWhatWasUsedLongestAgo) {
    auto& manager = BRXVectorImageManager::shared();
    const auto old = square("old"), favourite = square("favourite");
    manager.bitmap(old, 1);
    // At four bytes a pixel a bitmap of 512 by 512 takes 1 MiB, so one round more than the
    // capacity has megabytes overfills the cache. Asking for the favourite in every round keeps it
    // recent, while "old" is asked for once and falls behind all the others.
    for (std::size_t megabytes = 0; megabytes <= BRXVectorImageManager::capacity >> 20; ++megabytes) {
        manager.bitmap(favourite, 1);
        manager.bitmap(square(std::to_string(megabytes)).withSize(512), 1);
    }
    drawings = 0;
    manager.bitmap(favourite, 1);
    EXPECT_EQ(drawings, 0);
    manager.bitmap(old, 1);
    EXPECT_EQ(drawings, 1);
}

TEST_F(ThemeTest, AVectorImageLeavesTheGraphicsStateAlone) {
    CGContext context({24, 24}, 1);
    context.setAlpha(0.5);
    // The image sets the alpha to 1 while it draws, so finding 0.5 afterwards proves that the
    // state was restored. The context is also current only for the length of the call.
    EXPECT_TRUE(square("state").draw(context, {0, 0, 24, 24}));
    EXPECT_EQ(context.alpha(), 0.5);
    EXPECT_EQ(NSGraphicsContext::currentContext(), nullptr);
}

} // namespace
} // namespace orvane

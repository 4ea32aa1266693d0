#include "host/BrenvaUIKit/theme/BRXTheme.h"

#include <atomic>

namespace orvane {
namespace {

/// As 0xRRGGBBAA.
struct Shades {
    std::uint32_t light, dark;

    NSColor::Components in(NSAppearance appearance) const {
        return NSColor::Components::fromRGBA(appearance == NSAppearance::dark ? dark : light);
    }
};

struct Swatch {
    Shades brenva, quorl;
};

constexpr Swatch forBoth(Shades shades) {
    return {shades, shades};
}

/// These follow the bases in `swatches`.
enum class Extra { brand = 7, desktopMenu, highlightPositive, highlightNeutral, highlightNegative };

// The brands share their greys with the platform's windows and sheets.
constexpr Swatch swatches[] = {
    forBoth({0xF5F6FAFF, 0x13161EFF}),                    // background
    forBoth({0xFFFFFFFF, 0x1F2430FF}),                    // surface
    {{0x5443CFFF, 0x5D4BDBFF}, {0x0A62BDFF, 0x1266C4FF}}, // main
    {{0x5443CFFF, 0xA99EFFFF}, {0x0A62BDFF, 0x6FB8FFFF}}, // accent
    forBoth({0x0E7C4AFF, 0x4CCF8FFF}),                    // success
    forBoth({0xF0A818FF, 0xF6BE4AFF}),                    // attention
    forBoth({0xC92A3AFF, 0xFF858CFF}),                    // critical
    {{0x8574F5FF, 0x8574F5FF}, {0x3D9BFAFF, 0x3D9BFAFF}}, // brand
    forBoth({0xFFFFFFFF, 0x2A3040FF}),                    // desktopMenu
    forBoth({0x0E7C4AFF, 0x4CCF8FFF}),                    // highlightPositive
    {{0x5443CFFF, 0xA99EFFFF}, {0x0A62BDFF, 0x6FB8FFFF}}, // highlightNeutral
    forBoth({0xC92A3AFF, 0xFF858CFF}),                    // highlightNegative
};

struct Ink {
    Shades shades;
    /// On a strong colour, text can fade only a little and stay legible.
    CGFloat secondaryAlpha;
    /// On the greys, lines and washes are of the brand's colour, so that a card or a hover is tinted as the window is
    /// rather than a flat grey. Dark needs more of it to show.
    bool washesInBrand = false;
};

constexpr Ink onGrey{{0x161B26FF, 0xF1F3F8FF}, 0.68, true};
constexpr Ink onColour{{0xFFFFFFFF, 0x10131AFF}, 0.9};
constexpr Ink inks[] = {
    onGrey,                          // background
    onGrey,                          // surface
    {{0xFFFFFFFF, 0xFFFFFFFF}, 0.9}, // main
    onColour,                        // accent
    onColour,                        // success
    {{0x161B26FF, 0x10131AFF}, 0.8}, // attention
    onColour,                        // critical
};

std::atomic<BRXBrand> currentBrand = BRXBrand::brenva;

NSColor::Components resolveSwatch(std::uint32_t index, NSAppearance appearance) {
    return (currentBrand == BRXBrand::quorl ? swatches[index].quorl : swatches[index].brenva).in(appearance);
}

NSColor::Components resolveInk(std::uint32_t token, NSAppearance appearance) {
    const Ink& ink = inks[token >> 8];
    const auto opacity = static_cast<BRXThemeColorOpacity>(token & 0xFF);
    const bool isWash = opacity == BRXThemeColorOpacity::light || opacity == BRXThemeColorOpacity::extraLight;
    if (isWash && ink.washesInBrand) {
        const bool isDark = appearance == NSAppearance::dark;
        NSColor::Components components = resolveSwatch(static_cast<std::uint32_t>(BRXThemeColorBase::main), appearance);
        components.alpha = opacity == BRXThemeColorOpacity::light ? (isDark ? 0.26 : 0.12) : (isDark ? 0.13 : 0.06);
        return components;
    }
    const CGFloat alphas[] = {1, ink.secondaryAlpha, 0.14, 0.06, 0.38};
    NSColor::Components components = ink.shades.in(appearance);
    components.alpha = alphas[token & 0xFF];
    return components;
}

NSColor swatch(auto name) {
    return NSColor::dynamic(resolveSwatch, static_cast<std::uint32_t>(name));
}

} // namespace

BRXBrand BRXTheme::brand() {
    return currentBrand;
}

void BRXTheme::setBrand(BRXBrand brand) {
    if (currentBrand.exchange(brand) != brand)
        currentAppearance::invalidate();
}

namespace brx {

NSColor color(BRXThemeColorBase base) {
    return swatch(base);
}

NSColor on(BRXThemeColorBase base, BRXThemeColorOpacity opacity) {
    return NSColor::dynamic(resolveInk, static_cast<std::uint32_t>(base) << 8 | static_cast<std::uint32_t>(opacity));
}

NSColor background() {
    return swatch(BRXThemeColorBase::background);
}

NSColor surface() {
    return swatch(BRXThemeColorBase::surface);
}

NSColor main() {
    return swatch(BRXThemeColorBase::main);
}

NSColor accent() {
    return swatch(BRXThemeColorBase::accent);
}

NSColor success() {
    return swatch(BRXThemeColorBase::success);
}

NSColor attention() {
    return swatch(BRXThemeColorBase::attention);
}

NSColor critical() {
    return swatch(BRXThemeColorBase::critical);
}

NSColor brand() {
    return swatch(Extra::brand);
}

NSColor desktopMenu() {
    return swatch(Extra::desktopMenu);
}

NSColor highlightPositive() {
    return swatch(Extra::highlightPositive);
}

NSColor highlightNeutral() {
    return swatch(Extra::highlightNeutral);
}

NSColor highlightNegative() {
    return swatch(Extra::highlightNegative);
}

} // namespace brx
} // namespace orvane

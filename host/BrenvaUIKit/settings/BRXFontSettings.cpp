/*
 * Builds font settings from brand styles or plain values, and turns them into what text drawing
 * needs. The constructors hand over to one another until the last one stores five plain values, so
 * a brand style or theme colour is resolved on creation and not kept. The stateful helpers work
 * through `map`, so a state without a value of its own remains without one.
 */
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane {

BRXFontSettings::BRXFontSettings(BRXBrandFont style, BRXThemeColorBase background, NSTextAlignment alignment,
                                 BRXThemeColorOpacity transparency)
    : BRXFontSettings(style, brx::on(background, transparency), alignment) {}

// `orvane::size` is qualified because the member `size` would hide it here.
BRXFontSettings::BRXFontSettings(BRXBrandFont style, NSColor color, NSTextAlignment alignment)
    : BRXFontSettings(color, orvane::size(style), fontType(style), alignment) {}

BRXFontSettings::BRXFontSettings(NSColor color, CGFloat size, BRXFontManager::FontTypes type, NSTextAlignment alignment,
                                 CGFloat spacing)
    : color(color), size(size), type(type), alignment(alignment), spacing(spacing) {}

// Only absence keeps the old value: a spacing of 0 is a change and removes the spacing.
BRXFontSettings BRXFontSettings::with(const Changes& changes) const {
    return {changes.color.value_or(color), changes.size.value_or(size), changes.type.value_or(type),
            changes.alignment.value_or(alignment), changes.spacing.value_or(spacing)};
}

// Alignment is not among these; it comes with `paragraphStyle`, so a text needs both.
NSAttributedString::Attributes BRXFontSettings::attributes() const {
    return {.font = font(), .foregroundColor = color, .kern = spacing};
}

// `base` is a copy. Its alignment and minimum line height are overwritten, the rest is kept.
NSParagraphStyle BRXFontSettings::paragraphStyle(NSParagraphStyle base) const {
    base.alignment = alignment;
    base.minimumLineHeight = BRXFontManager::lineHeight(size);
    return base;
}

BRXStatefulSettings<BRXFontSettings> with(const BRXStatefulSettings<BRXFontSettings>& settings,
                                          const BRXFontSettings::Changes& changes) {
    return settings.map([&](const BRXFontSettings& one) { return one.with(changes); });
}

namespace statefulSettings {

BRXStatefulSettings<BRXFontSettings> fonts(BRXBrandFont style, const BRXStatefulSettings<NSColor>& colors,
                                           NSTextAlignment alignment) {
    return fonts(colors, size(style), fontType(style), alignment);
}

BRXStatefulSettings<BRXFontSettings> fonts(const BRXStatefulSettings<NSColor>& colors, CGFloat size,
                                           BRXFontManager::FontTypes type, NSTextAlignment alignment, CGFloat spacing) {
    return colors.map([&](const NSColor& color) { return BRXFontSettings(color, size, type, alignment, spacing); });
}

BRXStatefulSettings<BRXFontSettings> hyperlinkPrimary() {
    constexpr auto base = BRXThemeColorBase::background;
    const auto deepened = [](CGFloat share) { return colors::mix(brx::accent(), brx::on(base), share); };
    // In the order normal, hover, pressed, disabled. Hover and pressed mix the accent with the
    // content colour at shares of 0.35 and 0.6.
    return fonts({brx::accent(), deepened(0.35), deepened(0.6), brx::on(base, BRXThemeColorOpacity::disabled)},
                 size(BRXBrandFont::body2), BRXFontManager::FontTypes::medium, NSTextAlignment::natural);
}

} // namespace statefulSettings
} // namespace orvane

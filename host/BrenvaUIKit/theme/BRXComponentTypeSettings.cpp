/*
 * Works out the colours, fonts, measures, borders and shadows of controls from their style, size
 * and base. Fonts build on the foreground colours, so a title and its icons match. Colours come
 * from the theme as dynamic ones, so the results can be kept when the brand or appearance changes.
 */
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

#include "host/BrenvaUIKit/theme/BRXBrandColor.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane::BRXComponentTypeSettings {

using enum BRXThemeColorOpacity;
using Control::Size;
using Control::Style;

Control::Metrics Control::metrics(Size size) {
    // Indexed by Size, with columns in the order of Metrics: a medium control is 32 high, has 16
    // of padding, is at least 72 wide and uses 13 point text.
    constexpr Metrics bySize[] = {{28, 12, 0, 12}, {32, 16, 72, 13}, {40, 20, 96, 14}, {44, 24, 120, 14}};
    return bySize[static_cast<int>(size)];
}

BRXStatefulSettings<NSColor> Control::foreground(Style style, BRXThemeColorBase base) {
    // Primary content stands on the accent fill, not on `base`. Its disabled colour still comes
    // from `base`, as the disabled fill is only a faint wash over that.
    const NSColor ink = style == Style::primary ? brx::on(BRXThemeColorBase::accent) : brx::on(base);
    return {ink, ink, ink, brx::on(base, disabled)};
}

BRXStatefulSettings<NSColor> Control::defaultForeground(Style style, BRXThemeColorBase base) {
    auto colors = foreground(style, base);
    // Only the normal state is toned down; the others keep what `foreground` gave.
    if (style == Style::plain)
        colors.normal = brx::on(base, secondary);
    return colors;
}

BRXStatefulSettings<BRXFontSettings> Control::font(Style style, Size size, BRXThemeColorBase base) {
    return statefulSettings::fonts(foreground(style, base), metrics(size).fontSize, BRXFontManager::FontTypes::bold,
                                   NSTextAlignment::center);
}

BRXStatefulSettings<BRXFill> BRXStackButton::background(Style style, BRXThemeColorBase base) {
    // Each distinct mix is remembered for good, which stays bounded here because the shares are
    // constants.
    const auto shaded = [&](CGFloat share) { return colors::mix(brx::surface(), brx::on(base), share); };
    switch (style) {
    case Style::primary: {
        auto fills = BRXBrandColor::generateButtonStateFills(brx::accent(), BRXThemeColorBase::background);
        // Replaces the generated disabled fill, which is tied to the background's ink, with 9% of
        // the ink for the actual base.
        fills.disabled = brx::on(base).withAlphaComponent(0.09);
        return fills;
    }
    case Style::secondary: return {brx::surface(), shaded(0.05), shaded(0.11), NSColor::clear()};
    // A card that can't be clicked is still a card.
    case Style::tile: return {brx::surface(), shaded(0.03), shaded(0.07), brx::surface()};
    case Style::plain: break;
    }
    // On the background and surface these washes take the brand's main colour: alpha 0.06 and 0.12
    // in light, 0.13 and 0.26 in dark.
    return {NSColor::clear(), brx::on(base, extraLight), brx::on(base, light), NSColor::clear()};
}

BRXStatefulBorder BRXStackButton::border(Style style, Size, BRXThemeColorBase base) {
    const auto line = [&](CGFloat alpha) { return brx::on(base).withAlphaComponent(alpha); };
    if (style == Style::secondary)
        return {{line(0.22), line(0.34), line(0.34), line(0.12)}, 1.0};
    if (style == Style::tile)
        return {{line(0.08), line(0.18), line(0.18), line(0.08)}, 1.0};
    return BRXStatefulBorder::noBorder();
}

BRXCornerSettings BRXStackButton::corner(Style style) {
    return BRXCornerSettings::radius(style == Style::tile ? 12 : 8);
}

BRXStatefulSettings<BRXShadowSettings> BRXStackButton::shadow(Style style) {
    return style == Style::tile ? BRXStyleGuide::Shadow::tileNormal() : BRXShadowSettings{};
}

} // namespace orvane::BRXComponentTypeSettings

/*
 * Gathers shared looks, built from theme colours so that they follow brand and appearance.
 */
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane::BRXStyleGuide {

BRXShadowSettings Shadow::tileNormal() {
    return {BRXThemedColor{colors::rgb(0x161B26, 0.1), colors::rgb(0x000000, 0.4)}, 3, {0, -1}, 1};
}

BRXGradient Extra::progressGradient() {
    // The second stop lies 70% of the way from the brand's colour to a fixed one, so it too
    // changes with the brand.
    return {{brx::main(), colors::mix(brx::brand(), colors::rgb(0x35C9E8), 0.7)}};
}

BRXStatefulSettings<BRXFontSettings> BRXStatefullTextField::fontSettings() {
    return statefulSettings::hyperlinkPrimary();
}

BRXFontSettings BRXTextTooltipCreator::font() {
    return {BRXBrandFont::caption, BRXThemeColorBase::surface};
}

} // namespace orvane::BRXStyleGuide

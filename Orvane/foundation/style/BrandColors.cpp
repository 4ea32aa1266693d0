/*
 * Defines the added colours: the replaceable ones run their callback on each call, so none is made
 * at start-up.
 */
#include "Orvane/foundation/style/BrandColors.h"

namespace orvane::BRXBrandColor {

ColorProvider whiteDisabled([] { return NSColor::white().withAlphaComponent(0.5); });
ColorProvider blackOverlay([] { return NSColor::black().withAlphaComponent(0.2); });
ColorProvider greenDark([] { return colors::rgb(0x003E20); });
ColorProvider purpleLight([] { return colors::rgb(0xA66CF9, 0.4); });
ColorProvider tile([] { return colors::rgb(0x3B2D73); });

const BRXThemedColor& ThemedIcons::white0dark0() {
    // Made on the first call and then shared, so the reference stays valid.
    static const BRXThemedColor color{.any = NSColor::white(), .dark = colors::rgb(0x030E15)};
    return color;
}

} // namespace orvane::BRXBrandColor

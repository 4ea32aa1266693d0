/*
 * Derives a button's fills from one colour, as mixes that go on following the theme.
 */
#include "host/BrenvaUIKit/theme/BRXBrandColor.h"

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane::BRXBrandColor {

BRXStatefulSettings<BRXFill> generateButtonStateFills(const BRXFill& buttonFill,
                                                      BRXThemeColorBase blendWithColorOnBackground) {
    const NSColor ink = brx::on(blendWithColorOnBackground);
    // The ink's share is 16%, then 30%. The disabled fill depends on neither argument.
    return {buttonFill, colors::mix(buttonFill.value, ink, 0.16), colors::mix(buttonFill.value, ink, 0.3),
            brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled)};
}

} // namespace orvane::BRXBrandColor

#include "Orvane/foundation/style/BrandColors.h"

namespace orvane::BRXBrandColor {

std::function<NSColor()> whiteDisabled = [] { return NSColor::white().withAlphaComponent(0.5); };
std::function<NSColor()> blackOverlay = [] { return NSColor::black().withAlphaComponent(0.2); };
std::function<NSColor()> greenDark = [] { return colors::rgb(0x003E20); };
std::function<NSColor()> purpleLight = [] { return colors::rgb(0xA66CF9, 0.4); };
std::function<NSColor()> tile = [] { return colors::rgb(0x3B2D73); };

const BRXThemedColor& ThemedIcons::white0dark0() {
    static const BRXThemedColor color{.any = NSColor::white(), .dark = colors::rgb(0x030E15)};
    return color;
}

} // namespace orvane::BRXBrandColor

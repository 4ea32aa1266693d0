#pragma once

#include "examples/gallery/shell/GalleryOptions.h"

#include <string>
#include <vector>

namespace orvane::gallery {

/// Four looks in which each brand, each appearance and each direction come up twice.
inline std::vector<GalleryOptions> everyLook() {
    std::vector<GalleryOptions> looks;
    for (const auto appearance : {NSAppearance::light, NSAppearance::dark}) {
        for (const bool isRightToLeft : {false, true}) {
            const auto brand = isRightToLeft == (appearance == NSAppearance::dark) ? BRXBrand::brenva : BRXBrand::quorl;
            looks.push_back({.brand = brand, .appearance = appearance, .isRightToLeft = isRightToLeft});
        }
    }
    return looks;
}

/// As in a test's name: QuorlDarkRightToLeft.
inline std::string lookName(const GalleryOptions& look) {
    return std::string(look.brand == BRXBrand::quorl ? "Quorl" : "Brenva") +
           (look.appearance == NSAppearance::dark ? "Dark" : "Light") + (look.isRightToLeft ? "RightToLeft" : "");
}

void PrintTo(const GalleryOptions& look, std::ostream* out);

} // namespace orvane::gallery

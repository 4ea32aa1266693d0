#pragma once

#include "platform/graphics/NSColor.h"

namespace orvane {

/// One colour for the light appearance and one for the dark.
struct BRXThemedColor {
    NSColor any;
    NSColor dark;

    /// A dynamic colour. Each distinct pair is remembered for good, so this is not for colours worked out per frame.
    NSColor color() const;
    operator NSColor() const { return color(); }
    bool operator==(const BRXThemedColor&) const = default;
};

namespace colors {

/// From 0xRRGGBB.
NSColor rgb(std::uint32_t value, CGFloat alpha = 1);
/// From 0xRRGGBBAA.
NSColor rgba(std::uint32_t value);
/// `fraction` of the way from one colour to another. Unlike a blended colour it goes on following the theme, and it
/// is remembered as a themed colour is.
NSColor mix(const NSColor& from, const NSColor& to, CGFloat fraction);

} // namespace colors
} // namespace orvane

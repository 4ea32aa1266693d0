#pragma once

#include "platform/graphics/Geometry.h"

#include <compare>

namespace orvane {

/// A size and cut of the interface typeface: Inter, or the system's sans where that is missing.
struct NSFont {
    enum class Weight { light = 300, regular = 400, medium = 500, semibold = 600, bold = 700 };

    CGFloat pointSize = 13;
    Weight weight = Weight::regular;
    bool isItalic = false;

    /// How far a line reaches above and below the baseline. Neither is negative.
    CGFloat ascent() const;
    CGFloat descent() const;

    auto operator<=>(const NSFont&) const = default;
};

} // namespace orvane

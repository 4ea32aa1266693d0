#pragma once

#include "platform/graphics/Geometry.h"

#include <optional>

namespace orvane {

/// Part of a view that follows the pointer. The view stays entered while the pointer is over its subviews, and is left
/// where it is covered by another view that has a tracking area there.
struct NSTrackingArea {
    /// Without it, the whole view at whatever size.
    std::optional<CGRect> rect;

    bool operator==(const NSTrackingArea&) const = default;
};

enum class NSCursor { arrow, pointingHand, iBeam };

} // namespace orvane

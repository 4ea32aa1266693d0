#pragma once

#include "platform/core/Object.h"
#include "platform/graphics/NSColor.h"

namespace orvane {

/// One circle of an `RVOCirclesView`. All but the radius and the opacity come from the style registry, read once when
/// the settings are made. A change to settings that a view already has shows when the view is next given its list.
class RVOCirclesViewCircleSettings : public Object {
public:
    /// The registry's entries must be set.
    RVOCirclesViewCircleSettings(CGFloat withRadius, CGFloat opacity);

    /// Of the border line, in points.
    CGFloat radius = 1.0;
    /// Of all that is drawn for the circle.
    CGFloat opacity = 0.4;
    NSColor borderColor;
    /// Of the band just outside the line, `shadowWidth` points wide.
    NSColor shadowColor;
    CGFloat shadowWidth;
    /// Where the gradient ring inside the line begins, as a share of the radius.
    CGFloat gradientInOffset;
    /// The ring is at least this wide.
    CGFloat gradientMinimalWidth;
    /// At the line.
    NSColor gradientOutColor;
    /// At the inner edge of the ring.
    NSColor gradientInColor;
};

} // namespace orvane

#pragma once

#include "platform/graphics/Geometry.h"

#include <vector>

namespace orvane {

enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };

/// The shape of the line that strokes a path.
struct StrokeStyle {
    CGFloat width = 1;
    CGLineCap cap = CGLineCap::butt;
    CGLineJoin join = CGLineJoin::miter;
    /// A mitre longer than this many line widths is bevelled, so 0 always bevels.
    CGFloat miterLimit = 10;
    /// Lengths drawn and left out in turn. Empty for a solid line.
    std::vector<CGFloat> dashes;
    CGFloat dashPhase = 0;

    bool operator==(const StrokeStyle&) const = default;
};

} // namespace orvane

#pragma once

#include "Orvane/dashboard/charts/BRGraphPoint.h"

#include <vector>

namespace orvane {

/// The values that map to the edges of a chart: `minX` to the left, `maxX` to the right, `minY` to the bottom and
/// `maxY` to the top. The all-zero range, which every chart starts with, maps every point to (0, 0).
struct BRGraphDataRange {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    bool operator==(const BRGraphDataRange&) const = default;
};

/// Maps each point into the unit square of `range`, clamped to its edges. An axis whose range is empty or inverted
/// maps to 0.
std::vector<BRGraphPoint> normalisePoints(const std::vector<BRGraphPoint>& points, const BRGraphDataRange& range);

} // namespace orvane

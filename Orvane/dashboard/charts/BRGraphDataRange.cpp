/*
 * Scales points linearly into the unit square, each axis on its own.
 */
#include "Orvane/dashboard/charts/BRGraphDataRange.h"

namespace orvane {
namespace {

double normalised(double value, double min, double max) {
    // Written as a negation so that a bound that is not a number also gives 0, and the division
    // below never has a zero divisor.
    if (!(min < max))
        return 0;
    // In a range of 10 to 20, 15 gives 0.5 and 25 is cut from 1.5 to 1.
    const double share = (value - min) / (max - min);
    if (share <= 0)
        return 0;
    return share > 1 ? 1 : share;
}

} // namespace

std::vector<BRGraphPoint> normalisePoints(const std::vector<BRGraphPoint>& points, const BRGraphDataRange& range) {
    std::vector<BRGraphPoint> result;
    result.reserve(points.size());
    for (const auto& [x, y] : points)
        result.push_back({normalised(x, range.minX, range.maxX), normalised(y, range.minY, range.maxY)});
    return result;
}

} // namespace orvane

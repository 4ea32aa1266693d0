/*
 * Turns a progress fraction into a whole percent, either rounded and limited or truncated.
 */
#include "Orvane/scanning/progress/ProgressPercentage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

int progressPercentage(CGFloat progress) {
    if (std::isnan(progress) || progress <= 0)
        return 0;
    // Rounding shows 100 a little early: 0.996 already gives it.
    return static_cast<int>(std::lround(std::fmin(progress, 1.0) * 100));
}

int truncatedProgressPercentage(CGFloat progress) {
    if (std::isnan(progress))
        return 0;
    const double percent = std::trunc(progress * 100);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(percent, lowest, highest));
}

} // namespace orvane

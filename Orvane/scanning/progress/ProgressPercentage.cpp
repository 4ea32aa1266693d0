#include "Orvane/scanning/progress/ProgressPercentage.h"

#include <cmath>

namespace orvane {

int progressPercentage(CGFloat progress) {
    if (std::isnan(progress) || progress <= 0)
        return 0;
    return static_cast<int>(std::lround(std::fmin(progress, 1.0) * 100));
}

} // namespace orvane

#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// The whole percent that a progress view shows for a progress: rounded, halves up, and from 0 to 100. What is not a
/// number shows as 0.
int progressPercentage(CGFloat progress);
/// The whole percent truncated towards zero, and not limited to 100: 0.999 gives 99 and 1.5 gives 150. What is not a
/// number gives 0, and what lies beyond the range of `int` its nearest end.
int truncatedProgressPercentage(CGFloat progress);

} // namespace orvane

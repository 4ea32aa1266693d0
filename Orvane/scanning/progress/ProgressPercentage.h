#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// The whole percent that a progress view shows for a progress: rounded, halves up, and from 0 to 100. What is not a
/// number shows as 0.
int progressPercentage(CGFloat progress);

} // namespace orvane

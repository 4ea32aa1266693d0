#pragma once

#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

namespace orvane {

/// What gives when the parent of a layer or a view changes size. The margins are in the parent's coordinates.
enum class Autoresizing { minXMargin = 1, width = 2, maxXMargin = 4, minYMargin = 8, height = 16, maxYMargin = 32 };
using AutoresizingMask = OptionSet<Autoresizing>;

/// Shares the parent's change among the flexible parts of `frame`, in proportion to their lengths.
CGRect autoresized(const CGRect& frame, AutoresizingMask mask, CGSize oldParentSize, CGSize newParentSize);

} // namespace orvane

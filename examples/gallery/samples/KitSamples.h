#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

namespace orvane::gallery {

/// A plus sign in a ring, on a canvas of 24 points.
BRXVectorImage sampleIcon();

/// A control in each of its four states, with a caption under each, which also names a control that has no name of
/// its own. The pointer does wake them.
Ref<NSView> inEveryState(const std::function<Ref<BRXStatefulView>()>& makeControl, CGFloat columnWidth = 120);

} // namespace orvane::gallery

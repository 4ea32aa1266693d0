#pragma once

#include "platform/views/layout/LayoutTypes.h"

namespace orvane::NSLayoutPriority {

/// Just too weak to resize a window. As a label's compression resistance, it makes a long text wrap instead.
inline constexpr LayoutPriority dontResizeWindow = 499;

} // namespace orvane::NSLayoutPriority

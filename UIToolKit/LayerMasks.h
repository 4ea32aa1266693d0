#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Whether the view's layer clips what it holds to its bounds.
bool layerMaskToBounds(const NSView& view);
void setLayerMaskToBounds(NSView& view, bool masks);

} // namespace orvane

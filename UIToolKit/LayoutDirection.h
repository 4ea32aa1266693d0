#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Whether the view itself lays out from right to left.
bool isRtL(const NSView& view);

} // namespace orvane

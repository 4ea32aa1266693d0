#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// Gives the window a new height and keeps its top edge where it is.
void resizeWithFixedTop(NSWindow& window, CGFloat toHeight);

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"

namespace orvane {

/// The rounded 4-point bar of the scanning screens, with solid lines in the given colours.
void styleScanProgressBar(BRXLinearProgressView& bar, const NSColor& progressColor, const NSColor& backgroundColor,
                          CGLineCap cap);

} // namespace orvane

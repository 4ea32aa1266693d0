#include "Orvane/scanning/screens/ScanProgressBar.h"

namespace orvane {

void styleScanProgressBar(BRXLinearProgressView& bar, const NSColor& progressColor, const NSColor& backgroundColor,
                          CGLineCap cap) {
    const auto line = [cap](const NSColor& color) { return BRXLineStyle{{.color = color, .width = 4, .cap = cap}}; };
    bar.setBarStyle(BRXLinearProgressView::BarStyle::round);
    bar.setProgressLine(line(progressColor));
    bar.setBackgroundLine(line(backgroundColor));
}

} // namespace orvane

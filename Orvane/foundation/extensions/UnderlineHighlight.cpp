/*
 * Maps each mood to a theme colour; the negative one leaves the switch, so the function ends in a
 * return for any value.
 */
#include "Orvane/foundation/extensions/UnderlineHighlight.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

NSColor color(UnderlineHighlight highlight) {
    switch (highlight) {
    case UnderlineHighlight::positive: return brx::highlightPositive();
    case UnderlineHighlight::neutral: return brx::highlightNeutral();
    case UnderlineHighlight::negative: break;
    }
    return brx::highlightNegative();
}

} // namespace orvane

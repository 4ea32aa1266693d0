#include "Orvane/foundation/extensions/UnderlineHighlight.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

// The words themselves take the colour, so these are the theme's colours for text, which stay legible on the
// background and on cards in either appearance. The theme's marker colours are for strokes behind text.
NSColor color(UnderlineHighlight highlight) {
    switch (highlight) {
    case UnderlineHighlight::positive: return brx::success();
    case UnderlineHighlight::neutral: return brx::accent();
    case UnderlineHighlight::negative: break;
    }
    return brx::critical();
}

} // namespace orvane

/*
 * Resizes a window from its top edge by moving its bottom-left origin.
 */
#include "host/BrenvaUIKit/windows/WindowSizing.h"

namespace orvane {

void resizeWithFixedTop(NSWindow& window, CGFloat toHeight) {
    const CGRect frame = window.frame();
    // With y growing upwards, a top at 900 and a height of 600 put the origin at 300.
    window.setFrame({{frame.minX(), frame.maxY() - toHeight}, {frame.width(), toHeight}});
}

} // namespace orvane

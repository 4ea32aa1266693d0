/*
 * Sets the window's height when the view enters one, so the height must be given before that.
 */
#include "Orvane/screens/window/RVOWindowResizingView.h"

#include "host/BrenvaUIKit/windows/WindowSizing.h"
#include "platform/views/NSWindow.h"

namespace orvane {

RVOWindowResizingView::RVOWindowResizingView(const CGRect& frame) : NSView(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

void RVOWindowResizingView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    // The move out of a window is reported too, with no window to resize.
    if (resizingEnabled_ && window())
        resizeWithFixedTop(*window(), requiredWindowHeight_);
}

} // namespace orvane

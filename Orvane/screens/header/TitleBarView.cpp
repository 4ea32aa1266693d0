/*
 * Lets the base view handle each click first, then zooms the window on exactly the second.
 */
#include "Orvane/screens/header/TitleBarView.h"

#include "platform/views/NSWindow.h"

namespace orvane {

bool TitleBarView::mouseDown(const NSEvent& event) {
    const bool taken = NSView::mouseDown(event);
    if (event.clickCount != 2 || !window())
        return taken;
    window()->zoom();
    return true;
}

} // namespace orvane

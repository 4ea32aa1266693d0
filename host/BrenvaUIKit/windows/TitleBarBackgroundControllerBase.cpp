/*
 * A double click zooms the top-level window; other clicks are left unhandled.
 */
#include "host/BrenvaUIKit/windows/TitleBarBackgroundControllerBase.h"

#include "platform/views/NSWindow.h"

namespace orvane {

bool TitleBarBackgroundControllerBase::mouseDown(const NSEvent& event) {
    NSWindow* window = isViewLoaded() ? view()->window() : nullptr;
    // Exactly two, so the third press of a triple click doesn't zoom back.
    if (event.clickCount != 2 || !window)
        return false;
    window->topLevelWindow().zoom();
    return true;
}

} // namespace orvane

#include "Orvane/screens/controllers/RVOViewControllerKeyboardBase.h"

namespace orvane {

void RVOViewControllerKeyboardBase::viewDidAppear() {
    RVOLockableViewControllerBase::viewDidAppear();
    // A view appears only in a window; should it have left again by now, there is nothing to watch.
    if (NSWindow* window = view()->window())
        keyMonitor_->activate(*window);
}

void RVOViewControllerKeyboardBase::viewDidDisappear() {
    RVOLockableViewControllerBase::viewDidDisappear();
    keyMonitor_->deactivate();
}

} // namespace orvane

/*
 * Locks a window by laying a view over its content, and treats the weak reference to that view as
 * the lock state itself. The superview's hold keeps the overlay alive, so no separate flag can
 * fall out of step.
 */
#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"

#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"

namespace orvane {

void locking::setLocked(Weak<BRXStatefulView>& overlay, NSView* place, bool lock) {
    if (!lock) {
        if (const auto shown = overlay.lock())
            shown->removeFromSuperview();
        overlay = nullptr;
        return;
    }
    if (overlay)
        return;
    const auto created = make<BRXStatefulView>();
    // With no place nothing keeps the new view, so it is gone on return and the weak reference
    // reads as unlocked.
    if (place)
        emplaceContentView(*place, created, false);
    overlay = created;
}

RVOLockableViewControllerBase::~RVOLockableViewControllerBase() {
    // Without this the overlay would outlive the screen and go on blocking the window.
    locking::setLocked(lockingOverlay_, nullptr, false);
}

bool RVOLockableViewControllerBase::isLockedUI() const {
    return static_cast<bool>(lockingOverlay_);
}

void RVOLockableViewControllerBase::lockUI(bool lock) {
    NSView* view = viewIfLoaded();
    NSWindow* window = view ? view->window() : nullptr;
    locking::setLocked(lockingOverlay_, window ? window->contentView() : nullptr, lock);
}

bool RVOLockableViewControllerBase::canResignScreenOwnership(const RejectedNavigationContextProtocol& context) {
    return !context.rejectionInfo() || !isLockedUI();
}

} // namespace orvane

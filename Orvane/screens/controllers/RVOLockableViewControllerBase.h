#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane {

/// A screen that can lock its whole window while work runs: a plain view then lies over the window's content and takes
/// the clicks meant for the controls below, and the screen refuses to be left.
///
/// - Shows: its view, and while locked the plain overlay over the window's content.
/// - States: locked or not.
/// - Keys: none of its own.
/// - Accessibility: that of its view.
/// - Reports: what its subclass reports.
/// - Owner: its navigator or parent controller.
class RVOLockableViewControllerBase : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;
    ~RVOLockableViewControllerBase() override;

    /// While the overlay is in the window. Whoever removes it unlocks the screen.
    virtual bool isLockedUI() const;
    /// Locking twice lays one overlay. A screen whose view is in no window stays unlocked.
    virtual void lockUI(bool lock);

    /// Refuses only a navigation that says why it is refused, and only while locked.
    bool canResignScreenOwnership(const RejectedNavigationContextProtocol& context) override;

private:
    /// Its place in the window keeps it.
    Weak<BRXStatefulView> lockingOverlay_;
};

namespace locking {

/// Lays a new overlay over `place`, or takes it away. Shared by the lockable screens and `RVOViewLocker`.
void setLocked(Weak<BRXStatefulView>& overlay, NSView* place, bool lock);

} // namespace locking
} // namespace orvane

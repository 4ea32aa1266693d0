#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"

namespace orvane {

/// Locks one view as a lockable screen locks its window: while locked, a plain view over it takes its clicks.
///
/// - Shows: while locked, the plain overlay over the managed view.
/// - States: locked or not.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: none.
/// - Owner: the screen that locks the view; the locker keeps the view, and the view alone keeps the overlay, which
///   goes when the locker does.
class RVOViewLocker final : public Object {
public:
    explicit RVOViewLocker(Ref<NSView> managedView);
    ~RVOViewLocker() override;

    /// Locking twice lays one overlay.
    void lock(bool lock);

    const Ref<NSView>& managedView() const { return managedView_; }

private:
    Weak<BRXStatefulView> lockingOverlay_;
    Ref<NSView> managedView_;
};

} // namespace orvane

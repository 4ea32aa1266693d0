#pragma once

#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"
#include "host/BrenvaUIKit/windows/BRXKeyMonitor.h"

namespace orvane {

/// A lockable screen that hears the keys of its window while its view is shown.
///
/// - Shows: those of a lockable screen.
/// - States: those of a lockable screen.
/// - Keys: every key of its window goes to its key monitor while its view is shown.
/// - Accessibility: that of its view.
/// - Reports: what its subclass reports.
/// - Owner: its navigator or parent controller.
class RVOViewControllerKeyboardBase : public RVOLockableViewControllerBase {
public:
    using RVOLockableViewControllerBase::RVOLockableViewControllerBase;

    /// Give it its `onKeyDown`. It is active from each appearance to the next disappearance.
    BRXKeyMonitor& keyMonitor() const { return *keyMonitor_; }

protected:
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    Ref<BRXKeyMonitor> keyMonitor_ = make<BRXKeyMonitor>();
};

} // namespace orvane

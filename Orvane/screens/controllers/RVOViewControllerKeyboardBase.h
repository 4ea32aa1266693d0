#pragma once

#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"
#include "host/BrenvaUIKit/windows/BRXKeyMonitor.h"

namespace orvane {

/// A lockable screen that hears the keys of its window while its view is shown.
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

/*
 * Applies the shared overlay locking to a single view that it holds strongly, and removes the
 * overlay on destruction, since the managed view may live on.
 */
#include "Orvane/screens/controllers/RVOViewLocker.h"

#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"

namespace orvane {

RVOViewLocker::RVOViewLocker(Ref<NSView> managedView) : managedView_(std::move(managedView)) {}

RVOViewLocker::~RVOViewLocker() {
    locking::setLocked(lockingOverlay_, nullptr, false);
}

void RVOViewLocker::lock(bool lock) {
    locking::setLocked(lockingOverlay_, managedView_.get(), lock);
}

} // namespace orvane

/*
 * Holds the one smart scan look that the host chooses, and supplies theme colours for steps that
 * override none. `setCurrent` replaces the shared value that `current` exposes by reference, so a
 * kept reference shows the replacement too.
 */
#include "host/Halvex/models/SmartScanVisuals.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

NSColor SmartScanStepVisualsProvider::successColor() const {
    return brx::success();
}

NSColor SmartScanStepVisualsProvider::issueColor() const {
    return brx::critical();
}

namespace SmartScanVisuals {
namespace {

Ref<SmartScanVisualsProvider>& storage() {
    static Ref<SmartScanVisualsProvider> visuals;
    return visuals;
}

} // namespace

const Ref<SmartScanVisualsProvider>& current() {
    return storage();
}

void setCurrent(Ref<SmartScanVisualsProvider> visuals) {
    storage() = std::move(visuals);
}

} // namespace SmartScanVisuals
} // namespace orvane

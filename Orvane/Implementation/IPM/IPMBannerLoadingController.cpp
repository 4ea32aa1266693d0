/*
 * Sets up the loading view and keeps it flashing between appearing and disappearing.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingController.h"

#include "Orvane/Implementation/IPM/IPMBannerLoadingView.h"

namespace orvane {

void IPMBannerLoadingController::loadView() {
    setView(make<IPMBannerLoadingView>(CGRect{}));
}

void IPMBannerLoadingController::viewDidAppear() {
    NSViewController::viewDidAppear();
    // The cast is unchecked and relies on loadView having set a view of this type.
    static_cast<IPMBannerLoadingView&>(*view()).startFlashing();
}

void IPMBannerLoadingController::viewDidDisappear() {
    NSViewController::viewDidDisappear();
    static_cast<IPMBannerLoadingView&>(*view()).stopFlashing();
}

} // namespace orvane

/*
 * Reduces the shorter screen calls to the full virtual ones, passing nullopt or an empty predicate
 * for what the caller left out.
 */
#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"

namespace orvane {

void ScreenViewForScanningProtocol::setupWithTitle(const std::string& title) {
    setup(title, std::nullopt);
}

void ScreenViewForScanningProtocol::setupWithSubtitle(const std::string& subtitle) {
    setup(std::nullopt, subtitle);
}

void ScreenViewForScanningProtocol::setupBackButton(const Reporting& reporting,
                                                    const std::vector<std::string>& breadCrumbs) {
    setupBackButton(reporting, nullptr, std::nullopt, breadCrumbs);
}

void ScreenViewForScanningProtocol::setupSettingsButton(const std::string& route, const Reporting& reporting) {
    setupSettingsButton(route, reporting, nullptr);
}

void ScreenViewForScanningProtocol::setCTA(BRXStatefulView::ActionBlock action) {
    setCTA(std::nullopt, std::move(action));
}

void ScreenViewForScanningProtocol::scanFinished() {
    setCurrentActivity("", std::nullopt);
    // Names the non-virtual one-argument overload, which in turn calls the layout's own
    // setProgress(1.0, 0.35). The detail line and the animation stay as they are.
    ScanProgressViewProtocol::setProgress(1.0);
}

} // namespace orvane

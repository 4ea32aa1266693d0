/*
 * Makes one new object per call and returns it through two Refs, one for each of its bases, so the
 * caller can place it and drive it without a cast.
 */
#include "Orvane/scanning/screens/ScreenViewForScanning.h"

#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutKq.h"

namespace orvane {

ScreenViewForScanning::Display<ScreenViewForScanningProtocol> ScreenViewForScanning::create() {
    const auto screen = make<ScreenViewForScanningViewLayoutKq>();
    return {screen, screen};
}

ScreenViewForScanning::Display<ScanProgressViewProtocol> ScreenViewForScanning::createSmartScanProgressView() {
    const auto block = make<ScanProgressViewLayoutKq>();
    return {block, block};
}

} // namespace orvane

#pragma once

#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Hands out the first brand's scanning display, built and laid out. The caller owns what it gets.
class ScreenViewForScanning final {
public:
    /// A view together with the interface that drives it; both are the same object.
    template <class Protocol>
    struct Display {
        Ref<NSView> view;
        Ref<Protocol> scanning;
    };

    ScreenViewForScanning() = delete;

    /// A whole screen.
    static Display<ScreenViewForScanningProtocol> create();
    /// A progress block for the host's own screen.
    static Display<ScanProgressViewProtocol> createSmartScanProgressView();
};

} // namespace orvane

#pragma once

#include "Orvane/scanning/screens/ProgressTimer.h"
#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/core/runloop/NSTimer.h"
#include "platform/views/NSViewController.h"
#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

/// A scan of made-up files for a scanning screen: the work runs ahead in bursts, and the timer paces what the screen
/// shows. `status` says how far the scan is, in words.
class SampleScan final : public Object, public ProgressTimerDelegate {
public:
    SampleScan(Ref<NSView> view, Ref<ScreenViewForScanningProtocol> screen, Ref<NSTextField> status);

    const Ref<NSView>& view() const { return view_; }
    const Ref<ScreenViewForScanningProtocol>& screen() const { return screen_; }

    /// From the start, also after an earlier scan.
    void start();
    void stop();
    /// The person has confirmed that the scan should stop.
    void cancel();
    /// For a picture: part of the way through, with a file on show.
    void showMidway();

    void progressTimerDidFinish() override;

private:
    void workStep();

    Ref<NSView> view_;
    Ref<ScreenViewForScanningProtocol> screen_;
    Ref<NSTextField> status_;
    Ref<ProgressTimer> pacing_;
    Ref<NSTimer> work_;
    double done_ = 0;
    int step_ = 0;
};

/// Asks in a sheet over `presenter` whether the scan should stop, and stops it if so.
void askToStopScan(NSViewController& presenter, const Reporting& reporting, const Weak<SampleScan>& scan);

} // namespace orvane::gallery

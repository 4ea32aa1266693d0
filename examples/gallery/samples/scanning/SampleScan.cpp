/*
 * Drives a scanning screen with two timers. `work_` makes up progress in workStep and feeds it to
 * `pacing_`, which calls back progressTimerDidFinish once it is done. Every start, stop and still
 * picture goes through stop() first, so no earlier run can write to the screen in between.
 */
#include "examples/gallery/samples/scanning/SampleScan.h"

#include "Orvane/scanning/sheets/ScanSheetFactory.h"
#include "examples/gallery/samples/host/SampleOutsideText.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

// showMidway picks entries 1 and 4 by index, so the list needs at least five.
const char* const samplePaths[] = {
    "/Applications/Mail.app/Contents/MacOS/Mail",
    "/Users/robin/Downloads/quarterly report (final).pdf",
    "/Users/robin/Library/Mail/V10/Attachments/invoice-2291.zip",
    "/Library/LaunchAgents/com.example.updater.plist",
    "/Users/robin/Documents/Projects/Harbour bridge/site photos/IMG_4410.heic",
    "/System/Library/Extensions/AppleHDA.kext/Contents/Info.plist",
    "/Users/Shared/Installers/PhotoTool-3.2.dmg",
};

} // namespace

SampleScan::SampleScan(Ref<NSView> view, Ref<ScreenViewForScanningProtocol> screen, Ref<NSTextField> status)
    : view_(std::move(view)), screen_(std::move(screen)), status_(std::move(status)) {}

void SampleScan::start() {
    stop();
    pacing_ = make<ProgressTimer>(8);
    // The delegate and screen are set before the timer starts, and the delegate is weak because
    // the scan owns the timer.
    pacing_->setup(Weak<ProgressTimerDelegate>(this), screen_);
    screen_->setAnimating(true);
    pacing_->startTimer();
    done_ = 0;
    step_ = 0;
    status_->setStringValue("Scanning…");
    work_ = NSTimer::scheduledRepeating(0.25, weakly(this, &SampleScan::workStep));
}

void SampleScan::stop() {
    // Cleared before `pacing_`, because workStep uses `pacing_` without a check. `pacing_` itself
    // is null until the first start.
    work_ = nullptr;
    if (pacing_)
        pacing_->stopTimer();
    pacing_ = nullptr;
    screen_->setAnimating(false);
}

void SampleScan::cancel() {
    stop();
    status_->setStringValue("Stopped before the end");
}

void SampleScan::showMidway() {
    stop();
    screen_->setCurrentActivityWithPath(fromOutside(samplePaths[4]));
    screen_->setCurrentActivityDetailWithPath(fromOutside(samplePaths[1]));
    screen_->setProgress(0.42, 0);
    // Has to follow stop(), which turns the animation off. No timer runs here, so the picture
    // stays at 0.42.
    screen_->setAnimating(true);
}

void SampleScan::progressTimerDidFinish() {
    screen_->setAnimating(false);
    status_->setStringValue("Finished: 1,284 files checked, no threats");
}

void SampleScan::workStep() {
    // The real work comes in uneven bursts, faster than the screen may show it.
    done_ = std::min(1.0, done_ + (step_ % 3 == 0 ? 0.12 : 0.03));
    screen_->setCurrentActivityWithPath(fromOutside(samplePaths[step_ % std::size(samplePaths)]));
    screen_->setCurrentActivityDetail(std::to_string(40 + step_ * 37) + " files checked", std::nullopt);
    ++step_;
    if (done_ >= 1) {
        // Only the work ends here. `pacing_` is kept, as it has yet to report the finish that
        // changes the status.
        work_ = nullptr;
        pacing_->setOperationFinished();
    } else {
        pacing_->update(done_);
    }
}

void askToStopScan(NSViewController& presenter, const Reporting& reporting, const Weak<SampleScan>& scan) {
    brxPresentAsSheet(presenter, ScanSheetFactory::createStopScanDialog(reporting), [scan](ModalResponse code) {
        // The scan may be gone by the time the sheet is answered. Any answer but OK leaves it
        // running.
        const auto held = scan.lock();
        if (held && code == NSModalResponse::OK)
            held->cancel();
    });
}

} // namespace orvane::gallery

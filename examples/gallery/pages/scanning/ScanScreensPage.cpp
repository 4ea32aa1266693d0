#include "Orvane/artwork/ScanImages.h"
#include "Orvane/scanning/screens/ProgressTimer.h"
#include "Orvane/scanning/screens/ScreenViewForScanning.h"
#include "Orvane/scanning/sheets/ScanSheetFactory.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/views/NSViewClassRegistry.h"

namespace orvane::gallery {
namespace {

const char* const samplePaths[] = {
    "/Applications/Mail.app/Contents/MacOS/Mail",
    "/Users/robin/Downloads/quarterly report (final).pdf",
    "/Users/robin/Library/Mail/V10/Attachments/invoice-2291.zip",
    "/Library/LaunchAgents/com.example.updater.plist",
    "/Users/robin/Documents/Projects/Harbour bridge/site photos/IMG_4410.heic",
    "/System/Library/Extensions/AppleHDA.kext/Contents/Info.plist",
    "/Users/Shared/Installers/PhotoTool-3.2.dmg",
};

/// A scan of made-up files: the work runs ahead in bursts, and the timer paces what the screen shows.
class SampleScan final : public Object, public ProgressTimerDelegate {
public:
    SampleScan(Ref<NSView> view, Ref<ScreenViewForScanningProtocol> screen, Ref<NSTextField> status)
        : view_(std::move(view)), screen_(std::move(screen)), status_(std::move(status)) {}

    const Ref<NSView>& view() const { return view_; }

    void start() {
        stop();
        pacing_ = make<ProgressTimer>(8);
        pacing_->setup(Weak<ProgressTimerDelegate>(this), screen_);
        screen_->setAnimating(true);
        pacing_->startTimer();
        done_ = 0;
        step_ = 0;
        status_->setStringValue("Scanning…");
        work_ = NSTimer::scheduledRepeating(0.25, weakly(this, &SampleScan::workStep));
    }

    void stop() {
        work_ = nullptr;
        if (pacing_)
            pacing_->stopTimer();
        pacing_ = nullptr;
        screen_->setAnimating(false);
    }

    /// The person has confirmed that the scan should stop.
    void cancel() {
        stop();
        status_->setStringValue("Stopped before the end");
    }

    /// For a picture: part of the way through, with a file on show.
    void showMidway() {
        stop();
        screen_->setCurrentActivityWithPath(samplePaths[4]);
        screen_->setCurrentActivityDetailWithPath(samplePaths[1]);
        screen_->setProgress(0.42, 0);
        screen_->setAnimating(true);
    }

    void progressTimerDidFinish() override {
        screen_->setAnimating(false);
        status_->setStringValue("Finished: 1,284 files checked, no threats");
    }

private:
    void workStep() {
        // The real work comes in uneven bursts, faster than the screen may show it.
        done_ = std::min(1.0, done_ + (step_ % 3 == 0 ? 0.12 : 0.03));
        const char* path = samplePaths[step_ % std::size(samplePaths)];
        screen_->setCurrentActivityWithPath(path);
        screen_->setCurrentActivityDetail(std::to_string(40 + step_ * 37) + " files checked", std::nullopt);
        ++step_;
        if (done_ >= 1) {
            work_ = nullptr;
            pacing_->setOperationFinished();
        } else {
            pacing_->update(done_);
        }
    }

    Ref<NSView> view_;
    Ref<ScreenViewForScanningProtocol> screen_;
    Ref<NSTextField> status_;
    Ref<ProgressTimer> pacing_;
    Ref<NSTimer> work_;
    double done_ = 0;
    int step_ = 0;
};

class ScanScreensPage final : public CataloguePage {
public:
    ScanScreensPage()
        : CataloguePage("Scan screens", "The three scanning screens, each driven through its scanning interface by a "
                                        "pacing timer and a sample scan. Cancel asks before it stops the scan.") {}

    void prepareForScreenshot() override {
        for (const auto& scan : scans_)
            scan->showMidway();
    }

private:
    void viewDidLoad() override {
        const auto [kq, kqScreen] = ScreenViewForScanning::create();
        kqScreen->setupWithTitle("Smart scan");
        addScan("First brand", kq, kqScreen);

        const Ref<NSView> kqf = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutKqF");
        const Ref<ScreenViewForScanningProtocol> kqfScreen = kqf.as<ScreenViewForScanningProtocol>();
        kqfScreen->setupWithTitle("Full scan");
        kqfScreen->setIllustration(images::vector(vectorImages::deepBase()), IllustrationSize::small);
        kqfScreen->setCentralTitle("Checking your files");
        kqfScreen->setProgressLabel("Scanning:");
        addScan("KqF family", kqf, kqfScreen);

        const Ref<NSView> quorl = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutQuorl");
        const Ref<ScreenViewForScanningProtocol> quorlScreen = quorl.as<ScreenViewForScanningProtocol>();
        quorlScreen->setupWithTitle("Deep scan");
        quorlScreen->setProgressAnimation(ScanAnimationKind::deepScan);
        addScan("Second brand", quorl, quorlScreen);
    }

    void addScan(std::string title, const Ref<NSView>& view, const Ref<ScreenViewForScanningProtocol>& screen) {
        const auto status = note("Scanning…");
        const auto scan = make<SampleScan>(view, screen, status);
        scans_.push_back(scan);
        screen->setCTA(weakly(this, [this, scan = Weak<SampleScan>(scan)](BRXStatefulView&) { askToStop(scan); }));
        const auto again = sampleButton("Scan again", BRXComponentType::Control::Style::secondary,
                                        [scan = Weak<SampleScan>(scan)](auto&) {
                                            if (const auto held = scan.lock())
                                                held->start();
                                        });
        const auto framed = framedScreen(view, 600);
        addExactConstraints(*framed, 800, std::nullopt);
        addSection(std::move(title), column({framed, row({again, status}, 16)}, 12), Sizing::fullWidth);
        scan->start();
    }

    void askToStop(const Weak<SampleScan>& scan) {
        brxPresentAsSheet(*this, ScanSheetFactory::createStopScanDialog(host_->reporting()),
                          [scan](ModalResponse code) {
                              const auto held = scan.lock();
                              if (held && code == NSModalResponse::OK)
                                  held->cancel();
                          });
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    std::vector<Ref<SampleScan>> scans_;
};

const PageRegistration<ScanScreensPage> registration("scanning/scan-screens");

} // namespace
} // namespace orvane::gallery

/*
 * Builds a page with three sections, each showing a different scanning view driven by its own
 * sample scan. viewDidLoad gets a view together with its scanning interface, sets the texts and
 * passes both to addScan, which makes the SampleScan, connects cancel and restart, lays out the
 * section and starts the scan. The page owns the scans through scans_, and the callbacks refer to
 * them weakly.
 */
#include "Orvane/artwork/ScanImages.h"
#include "Orvane/scanning/screens/ScreenViewForScanning.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/scanning/SampleScan.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSViewClassRegistry.h"

namespace orvane::gallery {
namespace {

class ScanScreensPage final : public CataloguePage {
public:
    ScanScreensPage()
        : CataloguePage("Scan screens", "The three scanning screens, each driven through its scanning interface by a "
                                        "pacing timer and a sample scan. Cancel asks before it stops the scan.") {}

    // Relies on viewDidLoad having filled scans_; before that the loop has nothing to move.
    void prepareForScreenshot() override {
        for (const auto& scan : scans_)
            scan->showMidway();
    }

private:
    void viewDidLoad() override {
        const auto [kq, kqScreen] = ScreenViewForScanning::create();
        kqScreen->setupWithTitle("Smart scan");
        // The ring stands in the middle with its texts under it, so that this screen needs more height than the others.
        addScan("Progress ring", kq, kqScreen, 660);

        // The view class is looked up by name and comes back as a plain NSView, so the scanning
        // interface is taken from it with as<>. Both references mean the same object: one is used
        // for layout, the other for driving the scan.
        const Ref<NSView> kqf = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutKqF");
        const Ref<ScreenViewForScanningProtocol> kqfScreen = kqf.as<ScreenViewForScanningProtocol>();
        kqfScreen->setupWithTitle("Full scan");
        kqfScreen->setIllustration(images::vector(vectorImages::deepBase()), IllustrationSize::small);
        kqfScreen->setCentralTitle("Checking your files");
        kqfScreen->setProgressLabel("Scanning:");
        addScan("Progress bar with a picture", kqf, kqfScreen);

        const Ref<NSView> quorl = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutQuorl");
        const Ref<ScreenViewForScanningProtocol> quorlScreen = quorl.as<ScreenViewForScanningProtocol>();
        quorlScreen->setupWithTitle("Deep scan");
        quorlScreen->setProgressAnimation(ScanAnimationKind::deepScan);
        addScan("Animated scan", quorl, quorlScreen);
    }

    void addScan(std::string title, const Ref<NSView>& view, const Ref<ScreenViewForScanningProtocol>& screen,
                 CGFloat height = 600) {
        const auto status = note("Scanning…");
        const auto scan = make<SampleScan>(view, screen, status);
        scans_.push_back(scan);
        // The scan is built from this screen and the screen receives this callback, so capturing
        // the scan strongly could make the two keep each other alive.
        screen->setCTA(weakly(this, [this, scan = Weak<SampleScan>(scan)](BRXStatefulView&) {
            askToStopScan(*this, host_->reporting(), scan);
        }));
        const auto again = sampleButton("Scan again", BRXComponentType::Control::Style::secondary,
                                        [scan = Weak<SampleScan>(scan)](auto&) {
                                            // Once the page has let go of the scan the lock yields
                                            // null, and a click does nothing.
                                            if (const auto held = scan.lock())
                                                held->start();
                                        });
        // Across the card, as the other screens of the gallery stand, rather than beside an empty band.
        const auto framed = framedScreen(view, height);
        const auto content = column({framed, row({again, status}, 16)}, 12);
        // Both views need a common ancestor before a constraint between them can be activated, so
        // this has to follow the building of the column that contains the framed view.
        activate(framed->widthAnchor() == content->widthAnchor());
        addSection(std::move(title), content, Sizing::fullWidth);
        scan->start();
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    // Keeps the scans alive after addScan returns, as the button and cancel callbacks do not.
    std::vector<Ref<SampleScan>> scans_;
};

const PageRegistration<ScanScreensPage> registration("scanning/scan-screens");

} // namespace
} // namespace orvane::gallery

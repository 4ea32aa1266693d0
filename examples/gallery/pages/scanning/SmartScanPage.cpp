/*
 * Fills a whole page with one scanning screen and puts a restart button and a status text beneath
 * it. loadView picks the screen by brand, makes the sample scan from it and lays out the page;
 * viewDidLoad then starts the scan. The cancel callback, the restart button and the screenshot all
 * work on the single scan in scan_.
 */
#include "Orvane/scanning/screens/ScreenViewForScanning.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/scanning/SampleScan.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSViewClassRegistry.h"

namespace orvane::gallery {
namespace {

/// The smart scan as the product runs it from its dashboard: the brand's scanning screen over the whole page with the
/// sample scan under way, and what became of the scan at its foot. Cancel asks before it stops the scan.
class SmartScanPage final : public GalleryPage {
public:
    std::string summary() const override {
        return "The smart scan as the dashboard starts it, on the brand's own scanning screen; Cancel asks before it "
               "stops the scan.";
    }
    // Needs the view to be loaded first, because scan_ is null until loadView has run.
    void prepareForScreenshot() override { scan_->showMidway(); }
    bool isProductScreen() const override { return true; }

private:
    // Either branch must leave view and screen referring to the same object, since the first is
    // laid out while the second is set up and driven by the scan.
    void loadView() override {
        Ref<NSView> view;
        Ref<ScreenViewForScanningProtocol> screen;
        if (BRXTheme::brand() == BRXBrand::quorl) {
            view = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutQuorl");
            screen = view.as<ScreenViewForScanningProtocol>();
        } else {
            auto display = ScreenViewForScanning::create();
            view = display.view;
            screen = display.scanning;
        }
        screen->setupWithTitle("Smart scan");
        screen->setProgressAnimation(ScanAnimationKind::smartScan);
        const auto status = note("Scanning…");
        scan_ = make<SampleScan>(view, screen, status);
        // Goes through the page held weakly and reads scan_ at the time of the click, so the
        // callback itself does not keep the scan alive.
        screen->setCTA(
            weakly(this, [this](BRXStatefulView&) { askToStopScan(*this, host_->reporting("scan"), scan_); }));
        const auto again = sampleButton("Scan again", BRXComponentType::Control::Style::secondary,
                                        weakly(this, [this](auto&) { scan_->start(); }));
        const auto foot = row({again, status}, 16);
        foot->setEdgeInsets({12, 32, 20, 32});

        const auto page = views::make();
        // The subviews have to be in the page before the constraints below are activated, as these
        // tie them to it and to each other.
        addAutolayoutSubviews(*page, {view, foot});
        // The foot is pinned to the bottom and the view ends where the foot begins, so the view
        // takes all the height that the foot leaves. The foot's trailing edge is only an upper
        // limit, which lets the row be narrower than the page.
        NSLayoutConstraint::activate({
            view->topAnchor() == page->topAnchor(),
            view->leadingAnchor() == page->leadingAnchor(),
            view->trailingAnchor() == page->trailingAnchor(),
            foot->topAnchor() == view->bottomAnchor(),
            foot->leadingAnchor() == page->leadingAnchor(),
            foot->trailingAnchor() <= page->trailingAnchor(),
            foot->bottomAnchor() == page->bottomAnchor(),
        });
        setView(page);
    }

    // Runs after loadView, so the scan exists and its callbacks are connected by now.
    void viewDidLoad() override { scan_->start(); }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<SampleScan> scan_;
};

const PageRegistration<SmartScanPage> registration("scanning/smart-scan");

} // namespace
} // namespace orvane::gallery

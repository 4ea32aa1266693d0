/*
 * Opens the confirmation sheets around a scan and lists ready-made scan options in two styles. A
 * click calls one of the factory's functions with the sample host's reporting, presents the result
 * as a sheet on this page, and writes the code it ended with under the buttons. The options are
 * built from the same descriptors for both styles, so the two sections differ in the kind of
 * control and nothing else.
 */
#include "Orvane/controls/selection/ORVSelectionControl.h"
#include "Orvane/scanning/options/ScanOptionDescriptors.h"
#include "Orvane/scanning/sheets/ScanSheetFactory.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

class ScanConfirmationsPage final : public CataloguePage {
public:
    ScanConfirmationsPage()
        : CataloguePage("Scan confirmations and options",
                        "The warnings to confirm around a scan, and the ready-made scan options as check boxes and "
                        "toggles.") {}

    // Opens the same sheet as the button "Stop a smart scan".
    void prepareForScreenshot() override { show(ScanSheetFactory::createStopScanDialog(host_->reporting())); }

private:
    void viewDidLoad() override {
        // The factory's functions share one signature, so a plain pointer tells the buttons apart.
        // It is called at the click, not here, which gives a new sheet each time.
        const auto button = [this](std::string title, Ref<NSViewController> (*create)(const Reporting&)) {
            return sampleButton(std::move(title), Style::secondary,
                                weakly(this, [this, create](auto&) { show(create(host_->reporting())); }));
        };
        addSection("Sheets",
                   column({row({button("Quit during a scan", ScanSheetFactory::createScanRunningSheet),
                                button("Close with threats left", ScanSheetFactory::createUnresolvedThreatsSheet),
                                button("Stop a smart scan", ScanSheetFactory::createStopScanDialog)},
                               12),
                           outcome_},
                          12));
        using enum ORVSelectionControl::Kind;
        addSection("Options as check boxes", options(checkBox));
        addSection("Options as toggles", options(toggle));
    }

    // Makes three controls of the given kind. It runs once for the check boxes and once for the
    // toggles, so six end up in the page's list.
    Ref<NSView> options(ORVSelectionControl::Kind kind) {
        NSViews views;
        for (const auto& descriptor : {selectionControlDescriptors::onBattery(), selectionControlDescriptors::pups(),
                                       selectionControlDescriptors::tools()}) {
            const auto control = make<ORVSelectionControl>(kind);
            views.push_back(control->makeWrapperView(descriptor, std::nullopt));
            // The column is given just the wrapper view, so the page holds on to the control
            // itself.
            controls_.push_back(control);
        }
        return column(views, 16);
    }

    void show(Ref<NSViewController> sheet) {
        // The completion holds the label and not the page, so it has what it needs however late
        // the sheet ends.
        brxPresentAsSheet(*this, std::move(sheet), [outcome = outcome_](ModalResponse code) {
            outcome->setStringValue("Ended with code " + std::to_string(code));
        });
    }

    // One host lasts as long as the page, and all the sheets get their reporting from it.
    Ref<SampleHost> host_ = make<SampleHost>();
    std::vector<Ref<ORVSelectionControl>> controls_;
    Ref<NSTextField> outcome_ = note("No sheet ended yet");
};

const PageRegistration<ScanConfirmationsPage> registration("scanning/confirmations");

} // namespace
} // namespace orvane::gallery

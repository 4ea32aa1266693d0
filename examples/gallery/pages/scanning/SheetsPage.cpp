/*
 * Shows two kinds of sheet from buttons, a busy sheet that ends by itself and a details sheet that
 * the user ends, and lists sample location rows on the page itself. Each button creates a new
 * sheet and presents it on the page. The details sheet reports back through the outcome_ label,
 * which both its secondary button and its completion handler write to.
 */
#include "Orvane/artwork/ScanImages.h"
#include "Orvane/scanning/sheets/ORVProgressSheetController.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailSheet.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailTableCellView.h"
#include "UIToolKit/Stacks.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

// Builds new row views on every call. The page and the details sheet each show the list, and a
// view can have only one superview, so they cannot share one result.
Ref<NSView> makeLocations() {
    const std::pair<const char*, const char*> rows[] = {
        {"Downloads", "/Users/robin/Downloads"},
        {"Mail attachments", "/Users/robin/Library/Mail/V10/Attachments"},
        {"Shared projects", "/Users/Shared/Projects/Quarterly report"},
    };
    NSViews cells;
    for (const auto& [name, path] : rows) {
        const auto cell = make<RVOSmartScanFeatureDetailTableCellView>();
        cell->setName(name);
        cell->setLocation(URL::fileURLWithPath(path));
        // With a fixed height of 48 and no spacing in the stack, the three rows come to 144
        // points.
        addExactConstraints(*cell, 700, 48);
        cells.emplace_back(cell);
    }
    return VStack({.spacing = 0, .alignment = HorizontalAlignment::natural, .views = cells});
}

class SheetsPage final : public CataloguePage {
public:
    SheetsPage()
        : CataloguePage("Scan sheets", "The sheet to wait in while work goes on, and the details of a smart-scan "
                                       "step with the places it looked at.") {}

    void prepareForScreenshot() override { showDetails(); }

private:
    void viewDidLoad() override {
        const auto busy =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Show the busy sheet for 3 s",
                                                        .style = Style::secondary,
                                                        .action = weakly(this, [this](auto&) { showBusy(); })});
        const auto details =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Show a step's details",
                                                        .style = Style::secondary,
                                                        .action = weakly(this, [this](auto&) { showDetails(); })});
        addSection("Sheets", column({row({busy, details}, 12), outcome_}, 12));
        addSection("Location rows", makeLocations());
    }

    // The sheet is presented without a completion handler, so its end leaves the text in outcome_
    // as it was.
    void showBusy() {
        const auto sheet = make<ORVProgressSheetController>();
        sheet->icon()->setImage(images::vector(vectorImages::imageLens()));
        sheet->setHeader("Preparing the quarantine…");
        brxPresentAsSheet(*this, sheet);
        // The timer's block holds the sheet itself, not the page, so the dismissal has a live
        // sheet to work on when the three seconds are over. end_ holds the timer meanwhile.
        end_ = NSTimer::scheduled(3, [sheet] { brxDismissSelfAsSheet(*sheet, NSModalResponse::OK); });
    }

    // Serves both the button and the screenshot. A new sheet is filled completely, including its
    // secondary button, before it is presented.
    void showDetails() {
        const auto sheet = make<RVOSmartScanFeatureDetailSheet>(host_->reporting().forSheet("smartScanDetail"));
        sheet->titleLabel()->setStringValue("Unwanted programs");
        sheet->subtitleLabel()->setStringValue(
            "These places were searched for programs that show advertising or change settings without asking.");
        sheet->setContent(makeLocations());
        sheet->setHasSecondaryButton(true);
        // Writes to the same label as the completion handler below, so the text stays only until
        // the sheet ends and the code replaces it.
        sheet->setupSecondaryButton("OPEN SETTINGS", "openSettings", weakly(this, [this](auto&) {
                                        outcome_->setStringValue("The host would open its settings");
                                    }));
        // Captures the label rather than the page, so reporting the end code needs nothing else
        // from the page.
        brxPresentAsSheet(*this, sheet, [outcome = outcome_](ModalResponse code) {
            outcome->setStringValue("Ended with code " + std::to_string(code));
        });
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<NSTimer> end_;
    // Has its text from construction on, so the label reads sensibly before a sheet has reported
    // anything.
    Ref<NSTextField> outcome_ = note("No sheet ended yet");
};

const PageRegistration<SheetsPage> registration({.name = "scanning/sheets", .title = "Scan sheets"});

} // namespace
} // namespace orvane::gallery

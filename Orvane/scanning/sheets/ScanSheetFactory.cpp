/*
 * Makes three warning sheets, each from a constant set of texts that warningSheet passes to the
 * shared sheet factory. Two are returned as the factory builds them. The third is changed
 * afterwards, so that its emphasis and first key focus lie on the cancelling button.
 */
#include "Orvane/scanning/sheets/ScanSheetFactory.h"

#include "Orvane/foundation/texts/LocalizedText.h"
#include "Orvane/screens/sheets/RVOSheetFactory.h"

namespace orvane::ScanSheetFactory {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// The tables below fill these fields by position. Swapping the last two entries would still
// compile, but would put each title on the button with the other answer. Each text is a key with
// its English wording, and is looked up when a sheet is made.
struct SheetTexts {
    LocalizedText title;
    LocalizedText subtitle;
    LocalizedText confirm;
    LocalizedText cancel;
};

constexpr SheetTexts scanRunning{
    {"close_ui_with_scan_header", "Quit before your scan finishes?"},
    {"close_ui_with_scan_text",
     "If you quit now, you'll interrupt your scan before we're able to find any potential threats."},
    {"quit_button_title", "Quit"},
    {"continue_scan_button_title", "Continue scan"},
};

// Confirming means going to the results here, so an answer of 0 is the one that leaves the threats
// alone.
constexpr SheetTexts unresolvedThreats{
    {"close_ui_with_threats_header", "There are unresolved threats on your Mac."},
    {"ignore_sheet_subtitle", "Ignoring unresolved threats could harm your computer."},
    {"show_results", "Show results"},
    {"ignore_button_title", "Ignore"},
};

constexpr SheetTexts stopScan{
    {"smartscan_stop_modal_title", "Threats may still be lurking"},
    {"smartscan_stop_subtitle", "Are you sure you want to stop scanning? You’re always free to use other apps, "
                                "browse the web, or even plant a tree during the scan."},
    {"stop_scan_button_title", "Stop scan"},
    {"keep_scanning", "Keep scanning"},
};

/// The buttons come back cancel first; the factory shows their titles in capitals.
RVOSheetFactory::SheetWithButtons warningSheet(const Reporting& reporting, const SheetTexts& texts) {
    return RVOSheetFactory::createWarnSheetController(reporting, {.title = texts.title(),
                                                                  .subtitle = texts.subtitle(),
                                                                  .confirmTitle = texts.confirm(),
                                                                  .cancelTitle = texts.cancel()});
}

} // namespace

Ref<NSViewController> createScanRunningSheet(const Reporting& reporting) {
    return warningSheet(reporting.forSheet("quitRunningScanWarning"), scanRunning).controller;
}

Ref<NSViewController> createUnresolvedThreatsSheet(const Reporting& reporting) {
    return warningSheet(reporting.forSheet("unresolvedThreatsWarning"), unresolvedThreats).controller;
}

// Only the order, the styles and the first key view change. The buttons keep their actions, so the
// answers stay the same although the places are exchanged.
Ref<NSViewController> createStopScanDialog(const Reporting& reporting) {
    const auto sheet = warningSheet(reporting, stopScan);
    // Index 0 is the cancelling button, whose title here is "Keep scanning", and index 1 the
    // confirming one.
    const Ref<BRXTextButton> keepScanning = sheet.buttons.at(0);
    const Ref<BRXTextButton> stop = sheet.buttons.at(1);
    // This replaces the whole list of the centre group, so both buttons have to be passed, in the
    // order they are to appear.
    sheet.sheetView->buttonStack()->setViews({stop, keepScanning}, NSStackViewGravity::center);
    stop->apply(Style::secondary, Size::large);
    keepScanning->apply(Style::primary, Size::large);
    sheet.sheetView->initialKeyView = keepScanning; // Stop comes first, and a Space there would end the scan.
    return sheet.controller;
}

} // namespace orvane::ScanSheetFactory

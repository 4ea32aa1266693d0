/*
 * Checks the confirmation sheets around a scan, the texts of the scan options and the feature tile
 * of the smart scan. Sheets are presented on a visible controller, a button is clicked, and the
 * test compares the code the sheet ends with and the line it reports. The tile takes its look from
 * a visuals provider kept in static state, which the SmartScanTile fixture installs before a test
 * and removes after it. Badges, spinners and arrows are looked up by type in the view tree, so an
 * element that is no longer wanted has to be gone from the tree.
 */
#include "Orvane/scanning/options/ScanOptionDescriptors.h"
#include "Orvane/scanning/sheets/ScanSheetFactory.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureElementView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using ScanConfirmations = HostTest;

// One sheet and what it should show. titles and styles run in parallel, with index 0 for the first
// button found in the view.
struct SheetCase {
    Ref<NSViewController> (*create)(const Reporting&);
    std::vector<std::string> titles;
    std::vector<BRXComponentType::Control::Style> styles;
    // The sheet's name in the report line. It is empty for the stop dialog, which reports no name,
    // and the test also uses that to tell which button confirms.
    std::string report;
};

TEST_F(ScanConfirmations, EachSheetShowsItsButtonsInOrderAndEndsWithTheirCodes) {
    using enum BRXComponentType::Control::Style;
    const SheetCase cases[] = {
        {ScanSheetFactory::createScanRunningSheet,
         {"CONTINUE SCAN", "QUIT"},
         {secondary, primary},
         "sheet.quitRunningScanWarning"},
        {ScanSheetFactory::createUnresolvedThreatsSheet,
         {"IGNORE", "SHOW RESULTS"},
         {secondary, primary},
         "sheet.unresolvedThreatsWarning"},
        {ScanSheetFactory::createStopScanDialog, {"STOP SCAN", "KEEP SCANNING"}, {secondary, primary}, ""},
    };
    const auto presenter = make<NSViewController>();
    presenter->setView(views::make());
    show(presenter);
    for (const SheetCase& sheetCase : cases) {
        // A click ends the sheet, so it is created and presented anew for the second button.
        for (const std::size_t clicked : {0u, 1u}) {
            // Starts empty, so a sheet that didn't end fails the comparison below instead of
            // passing for code 0.
            std::optional<ModalResponse> ended;
            Ref<BRXStackButton> button;
            {
                const auto sheet = sheetCase.create(reporting());
                ASSERT_TRUE(brxPresentAsSheet(*presenter, sheet, [&](ModalResponse code) { ended = code; }));
                settle();
                const auto buttons = findAll<BRXStackButton>(*sheet->view());
                ASSERT_EQ(buttons.size(), 2u);
                for (std::size_t index = 0; index < 2; ++index) {
                    EXPECT_EQ(buttons[index]->title(), sheetCase.titles[index]);
                    EXPECT_EQ(buttons[index]->controlStyle(), sheetCase.styles[index]) << sheetCase.titles[index];
                }
                button = buttons[clicked];
            }
            // Discards the lines written so far, so that exactly the one from the click is left to
            // count.
            takeReportLines();
            click(*button);
            settle();
            // The sheets with a report name confirm with their second button, such as QUIT, and
            // the stop dialog with its first, STOP SCAN. For QUIT both sides are false, so
            // confirms is true, and the line reads "click confirm in
            // sheet.quitRunningScanWarning".
            const bool confirms = sheetCase.report.empty() == (clicked == 0);
            EXPECT_EQ(ended, confirms ? 1 : 0) << sheetCase.titles[clicked];
            const auto reports = takeReportLines();
            ASSERT_EQ(reports.size(), 1u);
            const std::string sheetName = sheetCase.report.empty() ? "" : " in " + sheetCase.report;
            EXPECT_EQ(reports[0], (confirms ? "click confirm" : "click cancel") + sheetName);
        }
    }
}

TEST_F(ScanConfirmations, TheScanOptionsCarryTheirOwnTextsAndIdentifiers) {
    const auto onBattery = selectionControlDescriptors::onBattery();
    EXPECT_EQ(onBattery.title, "Scan when on batteries");
    EXPECT_EQ(onBattery.subtitle, std::nullopt) << "none, not an empty one";
    EXPECT_EQ(onBattery.indentation, 0);
    const auto pups = selectionControlDescriptors::pups();
    EXPECT_EQ(pups.subtitle, "Some programs can be installed without your knowledge (e.g. if they’re bundled "
                             "with other programs).");
    auto tools = selectionControlDescriptors::tools();
    EXPECT_EQ(tools.title, "Scan for Tools");
    EXPECT_EQ(tools.indentation, 1);
    EXPECT_NE(tools.accessibilityId, pups.accessibilityId);
    // Changes the local copy only; a descriptor shared between reads would give 3 on the next
    // line.
    tools.indentation = 3;
    EXPECT_EQ(selectionControlDescriptors::tools().indentation, 1) << "each read is a new value";
    EXPECT_FALSE(onBattery.asHeader || pups.asHeader || tools.asHeader);
}

class Visuals final : public Object, public SmartScanVisualsProvider {
public:
    BRXFontSettings titleFontSettings() const override { return {BRXBrandFont::h5, BRXThemeColorBase::background}; }
    BRXFontSettings subtitleFontSettings() const override {
        return {BRXBrandFont::body2, BRXThemeColorBase::background};
    }
};

// Gives the obsolete warning an orange that the badge test finds again in a pixel: 1, 0.5 and 0
// become FF, 80 and 00.
class StepVisuals final : public Object, public SmartScanStepVisualsProvider {
public:
    NSColor obsoleteWarningColor() const override { return NSColor(1, 0.5, 0); }
};

// Installs the visuals for the length of one test. The tiles are locals of the test body, so they
// are gone before the destructor clears the static provider.
class SmartScanTile : public HostTest {
protected:
    SmartScanTile() { SmartScanVisuals::setCurrent(make<Visuals>()); }
    ~SmartScanTile() override { SmartScanVisuals::setCurrent(nullptr); }

    // Lists the states of the status symbols found in the tile; an empty list means that it shows
    // no symbol.
    static std::vector<BRXStatusView::State> symbols(NSView& tile) {
        std::vector<BRXStatusView::State> states;
        for (const auto& status : findAll<BRXStatusView>(tile))
            states.push_back(status->state());
        return states;
    }
};

TEST_F(SmartScanTile, TheBadgeFollowsBusyResolvedAndObsoleteAndEmptiesWithoutAResult) {
    const auto step = make<StepVisuals>();
    const auto tile = make<RVOSmartScanFeatureElementView>(step, BRXAccessibilityIdentifier("step.viruses"));
    EXPECT_EQ(tile->accessibilityIdentifier(), "step.viruses");
    place(tile);
    // Only the width is fixed, so the height of 72 comes from the tile itself.
    addExactConstraints(*tile, 500, std::nullopt);
    settle();
    EXPECT_EQ(tile->frame().height(), 72);
    EXPECT_TRUE(symbols(*tile).empty());

    using enum BRXStatusView::State;
    tile->setResolved(true);
    EXPECT_EQ(symbols(*tile), std::vector{success});
    // Busy hides the result without forgetting it: the spinner takes the symbol's place, and
    // success returns when busy ends.
    tile->setBusy(true);
    EXPECT_TRUE(symbols(*tile).empty()) << "the spinner in its place";
    EXPECT_EQ(findAll<BRXCircularProgressView>(*tile).size(), 1u);
    EXPECT_TRUE(findAll<BRXCircularProgressView>(*tile)[0]->isAnimating());
    tile->setBusy(false);
    EXPECT_EQ(symbols(*tile), std::vector{success});
    EXPECT_TRUE(findAll<BRXCircularProgressView>(*tile).empty());
    tile->setResolved(false);
    // The unresolved result gives the warning symbol, while the obsolete flag supplies the colour
    // checked below.
    tile->setObsoleteWarningBadges(true);
    EXPECT_EQ(symbols(*tile), std::vector{warning}) << "the symbol still follows the result";
    settle();
    const CGRect badge = findAll<BRXStatusView>(*tile)[0]->superview()->frame();
    EXPECT_EQ(badge.size, (CGSize{16, 16}));
    // The shift drops the lowest byte of the pixel and leaves red, green and blue. The point is
    // centred across the badge and 2 below its upper edge, to meet the background and not the
    // symbol.
    EXPECT_EQ(pixel(*tile, {badge.minX() + 8, badge.minY() + 2}) >> 8, 0xFF8000u) << "the obsolete-warning colour";
    tile->setResolved(std::nullopt);
    EXPECT_TRUE(symbols(*tile).empty()) << "no old symbol left behind";
}

TEST_F(SmartScanTile, AClickActionBringsOneArrowAndHoverTintsTheRow) {
    const auto tile = make<RVOSmartScanFeatureElementView>(make<StepVisuals>());
    tile->setTitle("Viruses: [h]none found[/h]", true);
    EXPECT_EQ(tile->titleLabel()->stringValue(), "Viruses: none found");
    show(tile, {500, 72});
    int clicks = 0;
    // No action is set yet, so this click must do nothing. The final 10 confirms that, and also
    // that the second action replaced the first: both together would give 11.
    click(*tile);
    tile->setActionClick([&](RVOSmartScanFeatureElementView&) { ++clicks; });
    tile->setActionClick([&](RVOSmartScanFeatureElementView&) { clicks += 10; });
    EXPECT_EQ(findAll<BRXAccessoriesArrowView>(*tile).size(), 1u);
    click(*tile);
    EXPECT_EQ(clicks, 10);
    tile->setActionClick(nullptr);
    EXPECT_TRUE(findAll<BRXAccessoriesArrowView>(*tile).empty());

    // The clicks came before, so the pointer is moved off the row to read its untinted colour
    // first. The action is gone by now, so the tint doesn't depend on one.
    movePointerAway();
    const std::uint32_t before = pixel(*tile, {200, 36});
    hover(*tile, CGPoint{200, 36});
    EXPECT_NE(pixel(*tile, {200, 36}), before) << "tinted";
    movePointerAway();
    EXPECT_EQ(pixel(*tile, {200, 36}), before);
}

} // namespace
} // namespace orvane

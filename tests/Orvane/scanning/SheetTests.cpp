/*
 * Drives two sheets and one table row through the host fixture, which stands in for the app's
 * window, reports and opened URLs. Each test puts its view in a window, calls settle() so that
 * pending layout and callbacks run, and only then reads frames, titles or logs. Reading earlier
 * would show the state before layout.
 */
#include "Orvane/scanning/sheets/ORVProgressSheetController.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailSheet.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureDetailTableCellView.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using ScanSheets = HostTest;

TEST_F(ScanSheets, TheDetailSheetGoesBackWithItsOwnCodeAndItsButtonsInOrder) {
    const auto presenter = make<NSViewController>();
    presenter->setView(views::make());
    show(presenter);
    // Stays empty until the completion callback runs, so the later comparison with -1000 also
    // fails when the sheet never ends. It is declared outside the block because the callback
    // writes to it after the block has closed.
    std::optional<ModalResponse> ended;
    Weak<RVOSmartScanFeatureDetailSheet> released;
    {
        // The test's own strong reference ends with this block. From then on the presentation has
        // to keep the sheet alive, and the weak pointer can show its release at the end.
        const auto sheet = make<RVOSmartScanFeatureDetailSheet>(reporting().forSheet("details"));
        released = sheet;
        sheet->setHasSecondaryButton(true);
        // Repeated on purpose: the stack is expected to hold exactly two buttons below, so a
        // second call must not add another one.
        sheet->setHasSecondaryButton(true);
        sheet->setupSecondaryButton("Open settings", "openSettings", nullptr);
        ASSERT_TRUE(brxPresentAsSheet(*presenter, sheet, [&](ModalResponse code) { ended = code; }));
        settle();
        EXPECT_EQ(sheet->view()->frame().size, (CGSize{780, 544}));
        EXPECT_EQ(sheet->buttonStack()->arrangedSubviews(),
                  (NSViews{sheet->secondaryButton(), sheet->primaryButton()}));
        EXPECT_EQ(sheet->primaryButton()->title(), "BACK");
        EXPECT_EQ(sheet->secondaryButton()->title(), "Open settings") << "as it is given";
        EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"view in sheet.details"}));
    }
    click(*released.lock()->primaryButton());
    settle();
    EXPECT_EQ(ended, -1000);
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"click back in sheet.details"}));
    EXPECT_FALSE(released) << "gone once the sheet has ended";
}

TEST_F(ScanSheets, TheBusySheetIsAsWideAsItsHeaderNeedsAndNoNarrowerThan530) {
    for (const std::string& header : {std::string("Preparing…"), std::string(24, 'W'), std::string(120, 'W')}) {
        const auto sheet = make<ORVProgressSheetController>();
        sheet->setHeader(header);
        sheet->icon()->setImage(make<NSImage>(CGSize{100, 100}, [](CGContext&, const CGRect&) {}));
        place(sheet->view(), {2400, 600});
        settle();
        const CGRect field = placeIn(*sheet->headerField(), *sheet->view());
        EXPECT_EQ(field.minY(), 187);
        EXPECT_EQ(sheet->header(), header);
        const CGFloat needed = sheet->headerField()->intrinsicContentSize().width;
        // The wider of the two wins: a header that needs 300 gives 530, one that needs 1500 gives
        // 1500. The window is 2400 wide so that it does not limit the sheet.
        EXPECT_EQ(sheet->view()->fittingSize().width, std::max<CGFloat>(530, needed)) << header;
        EXPECT_GE(field.minX(), 0) << "not clipped";
        EXPECT_GE(field.width(), needed);
        closeWindow();
    }
}

TEST_F(ScanSheets, ALocationRowShowsWhatTheHostGivesItAndOpensTheFileAtThePathOfTheClick) {
    const auto cell = make<RVOSmartScanFeatureDetailTableCellView>();
    cell->setName("Downloads");
    cell->setLocation(URL::fileURLWithPath("/Users/robin/Downloads"));
    // The row is fixed at 764 inside a window 900 wide, so a path that ends at 764 is held by the
    // row's edge and not by the window's.
    addExactConstraints(*cell, 764, 48);
    place(cell, {900, 200});
    const auto path = findAll<BRXParallaxPathControlWrapper>(*cell).at(0);
    EXPECT_EQ(findAll<BRXParallaxTextField>(*cell).at(0)->stringValue(), "Downloads");
    EXPECT_EQ(path->stringValue(), "/Users/robin/Downloads");
    EXPECT_EQ(placeIn(*path, *cell).maxX(), 764) << "the row ends with its path";

    // The space key goes to the first responder, so without focus on the path neither press would
    // open anything.
    ASSERT_TRUE(window().makeFirstResponder(path.get()));
    press(NSEvent::Key::space);
    // A location of another kind opens as the file at its path, and never as what its scheme would lead to.
    cell->setLocation(URL::fromString("https://example.com/Users/robin"));
    press(NSEvent::Key::space);
    EXPECT_EQ(openedURLs(),
              (std::vector<URL>{URL::fileURLWithPath("/Users/robin/Downloads"), URL::fileURLWithPath("/Users/robin")}));
}

} // namespace
} // namespace orvane

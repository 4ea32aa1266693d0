/*
 * Builds sheets with the factory, presents them on a test window and checks their buttons, texts,
 * reports and closing codes. Making a controller already reports a view, while clicks are reported
 * as they come, so tests empty the reports in between. The second half covers the overlay that
 * bars a view while sheets are open. It depends on a count of open sheets, with each
 * prepareForSheet() answered by one clearAfterSheet(), and the focus goes away with the first and
 * comes back with the last.
 */
#include "Orvane/screens/sheets/RVOSheetFactory.h"
#include "Orvane/screens/sheets/RVOSheetPresenter.h"
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SheetFactory : public HostTest {
protected:
    SheetFactory() { show(presenter); }

    /// Presents the sheet and notes the code it ends with.
    NSWindow& present(Ref<NSViewController> sheet) {
        // The closing code arrives later, when a button is clicked, so it is kept in the fixture
        // for the test to read.
        EXPECT_TRUE(brxPresentAsSheet(*presenter, sheet, [this](ModalResponse code) { codes.push_back(code); }));
        settle();
        // The sheet is read after settling, when it is attached to the window.
        return *window().attachedSheet();
    }

    // Keeps the order of the buttons, so that tests can check how they are arranged.
    std::vector<std::string> titles(const std::vector<Ref<BRXTextButton>>& buttons) {
        std::vector<std::string> found;
        found.reserve(buttons.size());
        for (const auto& button : buttons)
            found.push_back(button->title());
        return found;
    }

    Ref<NSViewController> presenter = make<NSViewController>();
    std::vector<ModalResponse> codes;
};

TEST_F(SheetFactory, TheTwoButtonSheetPutsTheSecondaryButtonFirstAndReportsWhenBuilt) {
    auto [controller, sheetView, buttons] =
        RVOSheetFactory::createTwoButtonSheetController(reporting(), {.title = "Stop the scan?",
                                                                      .subtitle = "Nothing found so far.",
                                                                      .firstTitle = "Stop scan",
                                                                      .secondTitle = "Keep scanning"});
    // The view is reported although nothing has been presented yet.
    EXPECT_THAT(takeReportLines(), ElementsAre("view"));
    // The second title comes first in the list, so buttons[0] is "Keep scanning" and buttons[1]
    // "Stop scan".
    EXPECT_THAT(titles(buttons), ElementsAre("Keep scanning", "Stop scan"));
    EXPECT_EQ(buttons[0]->controlStyle(), BRXComponentType::Control::Style::secondary);
    EXPECT_EQ(sheetView->buttonStack()->views(NSStackViewGravity::center), (NSViews{buttons[0], buttons[1]}));
    EXPECT_EQ(sheetView->fittingSize().width, 740);

    present(controller);
    click(*buttons[1]);
    // The code goes with the title and not with the position: "Stop scan" was given as the first
    // title and is second in the list.
    EXPECT_THAT(codes, ElementsAre(RVOSheetFactory::firstButtonCode));
    EXPECT_THAT(takeReportLines(), ElementsAre("click confirm"));
    EXPECT_EQ(window().attachedSheet(), nullptr);

    // Both titles may be left out, and then no button is made. A single one gets the primary
    // style.
    const auto bare = RVOSheetFactory::createTwoButtonSheetController(reporting(), {.title = "t", .subtitle = "s"});
    EXPECT_THAT(bare.buttons, IsEmpty());
    const auto one = RVOSheetFactory::createTwoButtonSheetController(
        reporting(), {.title = "t", .subtitle = "s", .firstTitle = "OK", .emplacementViewSettings = {{{64, 64}, {}}}});
    ASSERT_EQ(one.buttons.size(), 1);
    EXPECT_EQ(one.buttons[0]->controlStyle(), BRXComponentType::Control::Style::primary);
}

TEST_F(SheetFactory, TheWarningSheetShowsItsTitlesInCapitalsWithTheMarkAbove) {
    auto [controller, sheetView, buttons] = RVOSheetFactory::createWarnSheetController(
        reporting(), {.title = "Turn off the firewall?",
                      .subtitle = "Your Mac will be exposed on this network.",
                      .confirmTitle = "Turn off",
                      .cancelTitle = "Keep it on"});
    // The titles are given in mixed case and put into capitals by the factory, with cancel before
    // confirm.
    EXPECT_THAT(titles(buttons), ElementsAre("KEEP IT ON", "TURN OFF"));
    EXPECT_EQ(findAll<BRXStatusView>(*sheetView).size(), 1);
    EXPECT_EQ(sheetView->fittingSize().width, 628);
    // Drops the view report from building the sheet, so that just the click is left to check.
    takeReports();

    present(controller);
    click(*buttons[0]);
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::cancel));
    EXPECT_THAT(takeReportLines(), ElementsAre("click cancel"));
}

TEST_F(SheetFactory, TheGeneralErrorSheetAddsTheErrorInBracketsAndClosesWithOne) {
    const auto plain = RVOSheetFactory::createGeneralErrorSheetController(reporting(), std::nullopt);
    // A cast to a reference throws if the view is of another type, so a wrong view can't pass
    // unnoticed.
    const auto& plainView = dynamic_cast<BRXGenericSheetView&>(*plain->view());
    EXPECT_EQ(plainView.sheetTitle()->stringValue(), "Well, this is embarrassing...");
    EXPECT_EQ(plainView.sheetSubtitle()->stringValue(), "Sorry, we’ve run into a problem. Please try again later.");
    // The fixed apology can't be selected. With an error's own text added it can, so that text can
    // be copied.
    EXPECT_FALSE(plainView.sheetSubtitle()->isSelectable());

    const auto detailed = RVOSheetFactory::createGeneralErrorSheetController(reporting(), "The disk is full.");
    const auto& detailedView = dynamic_cast<BRXGenericSheetView&>(*detailed->view());
    EXPECT_TRUE(detailedView.sheetSubtitle()->stringValue().ends_with(" later.\n(The disk is full.)"));
    EXPECT_TRUE(detailedView.sheetSubtitle()->isSelectable());
    // Two controllers were built and none presented, which again ties the report to the building.
    EXPECT_THAT(takeReportLines(), ElementsAre("view", "view"));

    NSWindow& sheet = present(detailed);
    const auto close = findNamed<BRXTextButton>(sheet.frameView(), "confirm");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->title(), "CLOSE");
    click(*close);
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::OK));
    EXPECT_THAT(takeReportLines(), ElementsAre("click confirm"));
}

TEST_F(SheetFactory, TheSheetViewWithAnIconHasThePictureAndNoButtons) {
    const auto icon = make<NSImage>(CGSize{90, 90}, [](CGContext& context, const CGRect& rect) { context.fill(rect); });
    const auto sheetView = RVOSheetFactory::createSheetView(icon);
    EXPECT_EQ(findAll<NSImageView>(*sheetView).size(), 1);
    EXPECT_THAT(sheetView->buttonStack()->arrangedSubviews(), IsEmpty());
    // Making just the view reports nothing, unlike the functions that make a whole controller.
    EXPECT_THAT(takeReports(), IsEmpty());
}

// Supplies the storage that the protocol asks for. The counting and the handling of the overlay
// come with the inherited prepareForSheet() and clearAfterSheet().
class SamplePresenter final : public Object, public RVOSheetPresenter {
public:
    explicit SamplePresenter(NSView& covered) : covered_(covered) {}

    Ref<NSView> sheetOverlay() const override { return overlay_.lock(); }
    void setSheetOverlay(Ref<NSView> overlay) override { overlay_ = overlay; }
    unsigned openSheetsCount() const override { return count_; }
    void setOpenSheetsCount(unsigned count) override { count_ = count; }
    NSView& coveredView() const override { return covered_; }

private:
    NSView& covered_;
    // Weak, so the view tree is what keeps the overlay alive. Once it has been removed there and
    // released, lock() gives null.
    Weak<NSView> overlay_;
    unsigned count_ = 0;
};

TEST_F(SheetFactory, NestedSheetsShareOneOverlayThatGoesWithTheLast) {
    const auto covered = presenter->view();
    const auto control = make<BRXSimpleButton>();
    control->setAccessibilityLabel("Scan");
    int clicks = 0;
    control->actionBlock = [&](auto&) { ++clicks; };
    emplaceContentView(*covered, control, false);
    const auto sheets = make<SamplePresenter>(*covered);
    // The control has the focus before it is covered, so the check below proves that the overlay
    // took it away.
    window().makeFirstResponder(control.get());

    sheets->prepareForSheet();
    sheets->prepareForSheet();
    // The control and one overlay: the second call raised the count and reused the overlay that
    // was there.
    EXPECT_EQ(covered->subviews().size(), 2);
    NSView& overlay = *sheets->sheetOverlay();
    const auto overlayColor = [&] {
        settle();
        return rgba(overlay.layer()->backgroundColor());
    };
    // The same colour is expected before and after the pointer enters, so the overlay must not
    // react to hovering as a control would.
    EXPECT_EQ(overlayColor(), rgba(brx::background().withAlphaComponent(0.9)));
    hover(overlay);
    EXPECT_EQ(overlayColor(), rgba(brx::background().withAlphaComponent(0.9)));
    // Aims at the control, but the overlay lies above it and takes the click.
    click(*control);
    EXPECT_EQ(clicks, 0);
    // The focus leaves what is covered, and the overlay, which only bars the way, takes none.
    EXPECT_FALSE(control->isFirstResponder());
    EXPECT_FALSE(overlay.canBecomeKeyView());
    EXPECT_FALSE(overlay.isAccessibilityElement());

    // The count goes from 2 to 1 and the overlay stays. The next call brings it to 0 and removes
    // the overlay.
    sheets->clearAfterSheet();
    EXPECT_TRUE(sheets->sheetOverlay());
    sheets->clearAfterSheet();
    EXPECT_FALSE(sheets->sheetOverlay());
    EXPECT_EQ(covered->subviews().size(), 1);
    click(*control);
    EXPECT_EQ(clicks, 1);
    // One call more than there were sheets. The count is unsigned, so going below 0 would wrap to
    // a huge number; it has to stay at 0.
    sheets->clearAfterSheet();
    EXPECT_EQ(sheets->openSheetsCount(), 0);
}

TEST_F(SheetFactory, TheViewThatTheOverlayTookTheFocusFromHasItBackWhenTheLastSheetGoes) {
    const auto covered = presenter->view();
    NSViews controls;
    // Two controls side by side, 80 wide at x = 0 and x = 100, so neither covers the other.
    for (const auto& [name, x] : {std::pair("Scan", 0.0), {"Stop", 100.0}}) {
        const auto control = make<BRXSimpleButton>();
        control->setAccessibilityLabel(name);
        control->actionBlock = [](auto&) {};
        // Lets the frame set by hand hold, with no constraints needed to place the control.
        control->setTranslatesAutoresizingMaskIntoConstraints(true);
        control->setFrame({x, 0, 80, 30});
        covered->addSubview(control);
        controls.emplace_back(control);
    }
    const auto sheets = make<SamplePresenter>(*covered);
    // The first press reaches "Scan" and the second "Stop". Using real keys also puts the window
    // into keyboard navigation, which is checked at the end.
    press(NSEvent::Key::tab);
    press(NSEvent::Key::tab);
    ASSERT_TRUE(controls[1]->isFirstResponder());

    sheets->prepareForSheet();
    sheets->prepareForSheet();
    EXPECT_FALSE(controls[1]->isFirstResponder());
    sheets->clearAfterSheet();
    // One of the two sheets is closed, the overlay still covers the control, and the focus must
    // not go back beneath it.
    EXPECT_FALSE(controls[1]->isFirstResponder()) << "a sheet is still open";
    sheets->clearAfterSheet();
    EXPECT_TRUE(controls[1]->isFirstResponder());
    EXPECT_TRUE(window().isNavigatingByKeyboard()) << "the focus comes back unseen";

    // One that went while it was covered doesn't come back.
    sheets->prepareForSheet();
    // `controls` still holds the view, so it lives on without a window. Being alive is therefore
    // not enough to get the focus back.
    controls[1]->removeFromSuperview();
    sheets->clearAfterSheet();
    // The focus stays with the window and isn't handed to "Scan", the control that is left.
    EXPECT_EQ(window().firstResponder(), &window());
    EXPECT_FALSE(controls[1]->window());
}

} // namespace
} // namespace orvane

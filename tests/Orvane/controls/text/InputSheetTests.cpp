/*
 * Builds an input sheet in each of its arrangements and checks which parts it shows, where they
 * lie, and how its buttons behave around a running task. The sheet starts out empty, and its parts
 * are public and can be filled beforehand; a setup method then puts the ones it needs into the
 * view tree. Only after that is the sheet placed and measured.
 */
#include "Orvane/controls/text/RVOInputSheetView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

class InputSheet : public UITest {
protected:
    InputSheet() {
        sheet->sheetTitle->setStringValue("Paste your activation key");
        sheet->sheetSubtitle->setStringValue("You find it in the e-mail that came with your order.");
        sheet->buttonStack->setViews({cancel, confirm}, NSStackViewGravity::center);
    }

    // A part exists whether or not it is used, so being shown is read from its parent. The
    // subtitle sits in a place of its own, hence the second comparison.
    bool shows(const Ref<NSView>& part) const {
        return part->superview() == sheet.get() || part->superview() == sheet->sheetSubtitlePlace.get();
    }

    Ref<RVOInputSheetView> sheet = make<RVOInputSheetView>();
    Ref<BRXTextButton> cancel = make<BRXTextButton>(BRXTextButton::Settings{.title = "Cancel"});
    Ref<BRXTextButton> confirm = make<BRXTextButton>(BRXTextButton::Settings{.title = "Activate"});
};

TEST_F(InputSheet, EachArrangementShowsItsOwnParts) {
    EXPECT_TRUE(sheet->subviews().empty());
    struct Case {
        void (RVOInputSheetView::*setup)();
        bool icon, subtitle, field;
    };
    for (const auto& [setup, icon, subtitle, field] : {Case{&RVOInputSheetView::setupWithIcon, true, false, true},
                                                       {&RVOInputSheetView::setupWithSubtitle, false, true, true},
                                                       {&RVOInputSheetView::setupWithoutInput, false, true, false}}) {
        // A new sheet for each round keeps the parts of one arrangement from showing up in the
        // next. It replaces the fixture's member because shows looks there.
        sheet = make<RVOInputSheetView>();
        sheet->buttonStack->setViews({make<BRXTextButton>(BRXTextButton::Settings{.title = "Done"})},
                                     NSStackViewGravity::center);
        ((*sheet).*setup)();
        place(sheet);
        EXPECT_EQ(shows(sheet->iconView), icon);
        EXPECT_EQ(shows(sheet->sheetSubtitle), subtitle);
        EXPECT_EQ(shows(sheet->inputField), field);
        EXPECT_EQ(sheet->frame().width(), 588);
        const CGRect buttons = placeIn(*sheet->buttonStack, *sheet);
        EXPECT_EQ(buttons.maxY(), sheet->frame().height() - 32);
        EXPECT_EQ(buttons.minY(), placeIn(*sheet->statusStack, *sheet).maxY() + 16);
        // 294 is half of the width of 588. The 64-point icon is centred the same way: (588 - 64) /
        // 2 = 262.
        EXPECT_EQ(buttons.midX(), 294);
        // Written as an implication: the frame of a part counts only in the arrangements that show
        // it.
        EXPECT_TRUE(!field || placeIn(*sheet->inputField, *sheet).width() == 320);
        EXPECT_TRUE(!icon || placeIn(*sheet->iconView, *sheet) == (CGRect{262, 32, 64, 64}));
        closeWindow();
    }
}

TEST_F(InputSheet, TheButtonsWaitForTheWorkAndComeBackBeforeItsCompletion) {
    sheet->setupWithSubtitle();
    place(sheet);
    sheet->startActivity("Checking your key…");
    EXPECT_FALSE(cancel->isEnabled() || confirm->isEnabled());
    EXPECT_FALSE(sheet->statusStack->isHidden());
    bool enabledAtCompletion = false;
    // The completion notes the state of the button at the moment it runs. As the flag starts out
    // false, the later check also fails if the completion is not called within the second.
    sheet->showError("That key doesn't work", [&] { enabledAtCompletion = confirm->isEnabled(); });
    EXPECT_TRUE(cancel->isEnabled() && confirm->isEnabled());
    advance(1);
    EXPECT_TRUE(enabledAtCompletion);
    EXPECT_EQ(sheet->statusStack->statusText()->stringValue(), "That key doesn't work");

    // A null completion has to be accepted, and the buttons stay usable.
    sheet->showSuccess("Activated", nullptr);
    EXPECT_TRUE(confirm->isEnabled());
}

} // namespace
} // namespace orvane

/*
 * Arranges the parts of the sheet by constraints and locks its buttons while work runs. Each setup
 * method describes its own upper part and passes it to arrange(), which adds what they share and
 * activates everything together. The constraints form one chain from the top edge to the bottom
 * edge, so the heights of the parts decide the height of the sheet. After that, startActivity()
 * opens a spell of work and showSuccess() or showError() ends it.
 */
#include "Orvane/controls/text/RVOInputSheetView.h"

#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

RVOInputSheetView::RVOInputSheetView(const CGRect& frame)
    : NSView(frame), buttonStack(HStack({.spacing = 32, .alignment = NSLayoutAttribute::centerY})) {}

// The parts have to run from back to front in the list, and the caller's constraints must fix the
// top of the status line, which is not tied to anything above it here.
void RVOInputSheetView::arrange(const NSViews& parts, NSLayoutConstraints constraints) {
    sheetTitle->setupAsLabel();
    sheetSubtitle->setupAsLabel();
    // A constraint between two views can be activated only when they share an ancestor, so the
    // parts are added before the activation at the end.
    addAutolayoutSubviews(*this, parts);
    // The status line starts right under the field; its text keeps a little room from the field's edge.
    statusStack->setEdgeInsets({.top = 8});
    // What every arrangement has: its width, and the status line and the buttons centred at the bottom.
    constraints.insert(constraints.begin(), widthAnchor() == 588);
    constraints.insert(constraints.end(), {
                                              statusStack->centerXAnchor() == centerXAnchor(),
                                              buttonStack->centerXAnchor() == centerXAnchor(),
                                              buttonStack->topAnchor() == statusStack->bottomAnchor() + 16,
                                              buttonStack->bottomAnchor() == bottomAnchor() - 32,
                                          });
    NSLayoutConstraint::activate(constraints);
}

// The fixed lengths of the chain are 32 + 64 + 20 + 20 + 16 + 32 = 184; the title, field, status
// line and buttons add their own heights. The title is 588 - 40 = 548 wide. The subtitle is not
// added to the sheet.
void RVOInputSheetView::setupWithIcon() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    arrange({iconView, sheetTitle, inputField, statusStack, buttonStack},
            {
                iconView->widthAnchor() == 64,
                iconView->heightAnchor() == 64,
                iconView->centerXAnchor() == centerXAnchor(),
                iconView->topAnchor() == topAnchor() + 32,
                sheetTitle->leadingAnchor() == leadingAnchor() + 20,
                sheetTitle->trailingAnchor() == trailingAnchor() - 20,
                sheetTitle->topAnchor() == iconView->bottomAnchor() + 20,
                inputField->widthAnchor() == 320,
                inputField->centerXAnchor() == centerXAnchor(),
                inputField->topAnchor() == sheetTitle->bottomAnchor() + 20,
                statusStack->topAnchor() == inputField->bottomAnchor(),
            });
}

void RVOInputSheetView::setupWithSubtitle() {
    // The stack is open to the host, so whatever orientation or spacing it had before this call is
    // replaced.
    buttonStack->setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    buttonStack->setSpacing(32);
    arrange({sheetTitle, sheetSubtitlePlace, inputField, statusStack, buttonStack},
            {
                sheetTitle->leadingAnchor() == leadingAnchor() + 20,
                sheetTitle->trailingAnchor() == trailingAnchor() - 20,
                sheetTitle->topAnchor() == topAnchor() + 40,
                sheetSubtitlePlace->leadingAnchor() == leadingAnchor() + 20,
                sheetSubtitlePlace->trailingAnchor() == trailingAnchor() - 20,
                sheetSubtitlePlace->topAnchor() == sheetTitle->bottomAnchor() + 20,
                inputField->widthAnchor() == 320,
                inputField->centerXAnchor() == centerXAnchor(),
                inputField->topAnchor() == sheetSubtitlePlace->bottomAnchor() + 20,
                statusStack->topAnchor() == inputField->bottomAnchor(),
            });
    // The place takes part in the chain of constraints and the subtitle goes inside it.
    emplaceContentView(*sheetSubtitlePlace, sheetSubtitle, true);
}

// The field is not added, so the status line hangs from the subtitle's place, 30 below it. The
// fixed lengths come to 40 + 20 + 30 + 16 + 32 = 138.
void RVOInputSheetView::setupWithoutInput() {
    buttonStack->setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    buttonStack->setSpacing(32);
    arrange({sheetTitle, sheetSubtitlePlace, statusStack, buttonStack},
            {
                sheetTitle->centerXAnchor() == centerXAnchor(),
                sheetTitle->topAnchor() == topAnchor() + 40,
                sheetSubtitlePlace->leadingAnchor() == leadingAnchor() + 20,
                sheetSubtitlePlace->trailingAnchor() == trailingAnchor() - 20,
                sheetSubtitlePlace->topAnchor() == sheetTitle->bottomAnchor() + 20,
                statusStack->topAnchor() == sheetSubtitlePlace->bottomAnchor() + 30,
            });
    emplaceContentView(*sheetSubtitlePlace, sheetSubtitle, true);
}

void RVOInputSheetView::enableButtons(bool enabled) {
    for (const auto& view : buttonStack->arrangedSubviews()) {
        // A view of another type in the stack is passed over and stays as it was.
        if (const auto button = view.as<BRXStatefulView>())
            button->setEnabled(enabled);
    }
}

// Nothing here enables the buttons again: each start needs a showSuccess() or showError() after
// it, or they stay disabled.
void RVOInputSheetView::startActivity(const std::string& withText) {
    enableButtons(false);
    statusStack->startActivity(withText);
}

void RVOInputSheetView::showSuccess(const std::string& withText, std::function<void()> completion) {
    statusStack->showSuccess(withText, std::move(completion));
    enableButtons(true);
}

// A failure frees the buttons just as a success does, so the user can try again.
void RVOInputSheetView::showError(const std::string& withText, std::function<void()> completion) {
    statusStack->showError(withText, std::move(completion));
    enableButtons(true);
}

// The colour is put on the layer when the view is displayed, not when it is built.
void RVOInputSheetView::updateLayer() {
    NSView::updateLayer();
    layer()->setBackgroundColor(backgroundColor_);
}

} // namespace orvane

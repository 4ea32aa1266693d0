/*
 * Builds the page for the key as a single centred column of fixed width, with the field between
 * the texts and the buttons. The vertical chain from top to bottom takes in everything but the
 * line of progress, so text in that line does not change the page's height.
 */
#include "Orvane/features/signin/OpenIDKeyInputView.h"

#include "Orvane/features/signin/SignInControls.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "UIToolKit/Stacks.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

// Continue is the primary button here and Cancel the secondary one, whereas on the waiting page
// Cancel stands alone and is primary.
OpenIDKeyInputView::OpenIDKeyInputView()
    : titleField(signInControls::makeLabel(BRXBrandFont::h2)),
      subtitleField(signInControls::makeLabel(BRXBrandFont::body1)),
      continueButton(signInControls::makeButton(SharedTexts::Continue(), BRXComponentType::Control::Style::primary,
                                                accessibilityIdentifiers::ActionType::signUp)),
      cancelButton(signInControls::makeButton(SharedTexts::Cancel(), BRXComponentType::Control::Style::secondary,
                                              accessibilityIdentifiers::ActionType::cancel)) {
    style().apply({.background = brx::surface()});
    setupLayout();
}

void OpenIDKeyInputView::setupLayout() {
    // The order in the list is the order on screen from the leading side: Cancel, then Continue.
    const auto buttons = HStack({.spacing = 8,
                                 .alignment = NSLayoutAttribute::top,
                                 .views = {cancelButton, continueButton},
                                 .gravity = NSStackViewGravity::leading});
    addAutolayoutSubviews(*this, {titleField, subtitleField, inputField, activityView, buttons});
    // The fixed gaps add up to 32 + 8 + 24 + 24 + 32 = 120 points, besides the heights of the
    // texts, the field and the buttons. The field, 460 wide in 772, keeps (772 - 460) / 2 = 156
    // points free on either side. The line of progress sits in the 24 points between field and
    // buttons, 8 above the buttons, so a change to that gap also changes the room it has.
    NSLayoutConstraint::activate({
        widthAnchor() == 772,
        titleField->topAnchor() == topAnchor() + 32,
        titleField->leadingAnchor() == leadingAnchor() + 20,
        titleField->trailingAnchor() == trailingAnchor() - 20,
        subtitleField->topAnchor() == titleField->bottomAnchor() + 8,
        subtitleField->leadingAnchor() == titleField->leadingAnchor(),
        subtitleField->trailingAnchor() == titleField->trailingAnchor(),
        inputField->topAnchor() == subtitleField->bottomAnchor() + 24,
        inputField->centerXAnchor() == centerXAnchor(),
        inputField->widthAnchor() == 460,
        buttons->topAnchor() == inputField->bottomAnchor() + 24,
        buttons->centerXAnchor() == centerXAnchor(),
        buttons->bottomAnchor() == bottomAnchor() - 32,
        activityView->centerXAnchor() == centerXAnchor(),
        activityView->bottomAnchor() == buttons->topAnchor() - 8,
    });
}

} // namespace orvane

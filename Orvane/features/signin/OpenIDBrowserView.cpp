/*
 * Builds the waiting page as a single centred column of fixed width. The parts are made first,
 * then styled, then laid out. The vertical constraints run without a gap from the top edge to the
 * bottom one, so the heights of the parts decide the height of the page.
 */
#include "Orvane/features/signin/OpenIDBrowserView.h"

#include "Orvane/features/signin/SignInControls.h"
#include "Orvane/foundation/labels/Links.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "UIToolKit/Stacks.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

OpenIDBrowserView::OpenIDBrowserView()
    : titleField(signInControls::makeLabel(BRXBrandFont::h2)),
      subtitleField(signInControls::makeLabel(BRXBrandFont::body1)),
      enterKeyHeader(signInControls::makeLabel(BRXBrandFont::body1)),
      cancelButton(signInControls::makeButton(SharedTexts::Cancel(), BRXComponentType::Control::Style::primary,
                                              accessibilityIdentifiers::ActionType::cancel)) {
    // The parts that the constructor's list does not name are made by their initialisers in the
    // class, so all of them exist by now.
    style().apply({.background = brx::surface()});
    applyHyperLinkStyle(*enterKeyLink, 14, HorizontalAlignment::center);
    setupLayout();
}

void OpenIDBrowserView::setupLayout() {
    // The header and the link form one block, so the constraints below place only the stack and
    // the two stay 4 points apart.
    const auto link =
        VStack({.spacing = 4, .alignment = HorizontalAlignment::center, .views = {enterKeyHeader, enterKeyLink}});
    const auto buttons = HStack({.spacing = 8,
                                 .alignment = NSLayoutAttribute::top,
                                 .views = {cancelButton},
                                 .gravity = NSStackViewGravity::leading});
    // The parts must be in the view before the constraints are activated, because a constraint
    // needs a common ancestor for its two views.
    addAutolayoutSubviews(*this, {imageView, titleField, subtitleField, link, activityView, buttons});
    // The fixed gaps add up to 64 + 32 + 8 + 4 + 56 + 48 = 212 points, and the parts' own heights
    // come on top. The line of progress is not in that chain: it sits in the 56 points above the
    // buttons, 8 from them, which leaves it 48 before it meets the link. It can therefore change
    // without resizing the sheet.
    NSLayoutConstraint::activate({
        widthAnchor() == 772,
        imageView->centerXAnchor() == centerXAnchor(),
        imageView->topAnchor() == topAnchor() + 64,
        titleField->topAnchor() == imageView->bottomAnchor() + 32,
        titleField->leadingAnchor() == leadingAnchor() + 20,
        titleField->trailingAnchor() == trailingAnchor() - 20,
        subtitleField->topAnchor() == titleField->bottomAnchor() + 8,
        subtitleField->leadingAnchor() == titleField->leadingAnchor(),
        subtitleField->trailingAnchor() == titleField->trailingAnchor(),
        link->topAnchor() == subtitleField->bottomAnchor() + 4,
        link->leadingAnchor() == titleField->leadingAnchor(),
        link->trailingAnchor() == titleField->trailingAnchor(),
        buttons->topAnchor() == link->bottomAnchor() + 56,
        buttons->centerXAnchor() == centerXAnchor(),
        buttons->bottomAnchor() == bottomAnchor() - 48,
        activityView->centerXAnchor() == centerXAnchor(),
        activityView->bottomAnchor() == buttons->topAnchor() - 8,
    });
}

} // namespace orvane

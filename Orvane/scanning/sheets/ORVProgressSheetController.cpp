/*
 * Arranges a picture and a line of text when the sheet's view is first needed. Both exist from
 * construction, so the host can fill them before that.
 */
#include "Orvane/scanning/sheets/ORVProgressSheetController.h"

#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ORVProgressSheetController::ORVProgressSheetController() = default;

void ORVProgressSheetController::loadView() {
    const auto view = views::make();
    view->layer()->setBackgroundColor(backgroundColors_.normal);
    headerField_->setupAsLabel();
    headerField_->apply({BRXBrandFont::h2, BRXThemeColorBase::background, NSTextAlignment::center});
    addAutolayoutSubviews(*view, {icon_, headerField_});
    // The height follows from the contents: a picture of 64 and a text of 30 give 60 + 64 + 27 +
    // 30 + 30 = 211.
    NSLayoutConstraint::activate({
        view->widthAnchor() >= 530,
        icon_->centerXAnchor() == view->centerXAnchor(),
        icon_->topAnchor() == view->topAnchor() + 60,
        headerField_->centerXAnchor() == view->centerXAnchor(),
        headerField_->topAnchor() == icon_->bottomAnchor() + 27,
        headerField_->bottomAnchor() == view->bottomAnchor() - 30,
        // A header wider than the sheet widens it, rather than be cut off.
        headerField_->leadingAnchor() >= view->leadingAnchor(),
    });
    setView(view);
}

} // namespace orvane

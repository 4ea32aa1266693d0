#include "Orvane/scanning/sheets/ORVProgressSheetController.h"

#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

/// Room beside a header that is wider than the sheet would be.
constexpr CGFloat headerMargin = 40;

} // namespace

ORVProgressSheetController::ORVProgressSheetController() = default;

void ORVProgressSheetController::loadView() {
    const auto view = views::make();
    view->layer()->setBackgroundColor(backgroundColors_.normal);
    headerField_->setupAsLabel();
    headerField_->apply({BRXBrandFont::h2, BRXThemeColorBase::background, NSTextAlignment::center});
    addAutolayoutSubviews(*view, {icon_, headerField_});
    NSLayoutConstraint::activate({
        view->widthAnchor() >= 530,
        icon_->centerXAnchor() == view->centerXAnchor(),
        icon_->topAnchor() == view->topAnchor() + 60,
        headerField_->centerXAnchor() == view->centerXAnchor(),
        headerField_->topAnchor() == icon_->bottomAnchor() + 27,
        headerField_->bottomAnchor() == view->bottomAnchor() - 30,
        // A long header widens the sheet rather than touch its edges.
        headerField_->leadingAnchor() >= view->leadingAnchor() + headerMargin,
    });
    setView(view);
}

} // namespace orvane

/*
 * Lays out a footer with two centred buttons and a side row at each end that starts empty. The
 * constructor makes the controls and then calls setupLayout, which places the centre row, gets the
 * height constraint from the base class and activates it together with those of the side rows.
 * Callers fill the side rows later through the accessors.
 */
#include "Orvane/screens/footers/ORVScreenFooterViewCenterAligned.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

using ButtonStyle = BRXComponentType::Control::Style;

Ref<NSStackView> makeSideStack() {
    return HStack({.spacing = 16, .alignment = NSLayoutAttribute::top, .gravity = NSStackViewGravity::leading});
}

} // namespace

ORVScreenFooterViewCenterAligned::ORVScreenFooterViewCenterAligned(const CGRect& frame)
    : ORVScreenFooterView(frame),
      confirmButton_(makeStackButton<BRXStackButton>(ButtonStyle::primary, ORVLayoutConstants::FooterButtonSize)),
      cancelButton_(makeStackButton<BRXStackButton>(ButtonStyle::secondary, ORVLayoutConstants::FooterButtonSize)),
      leftSideViews_(makeSideStack()), centerViews_(makeSideStack()), rightSideViews_(makeSideStack()) {
    setupLayout();
}

void ORVScreenFooterViewCenterAligned::setupLayout() {
    centerViews_->setViews({cancelButton_, confirmButton_}, NSStackViewGravity::center);
    centerViews_->setHuggingPriority(NSLayoutPriority::defaultHigh, NSUserInterfaceLayoutOrientation::horizontal);
    emplaceContentView(*this, centerViews_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, true);
    // The height takes effect only in the batch below. From then on, hide and show in the base
    // class change this same constraint.
    const auto height = addSeparatorAndHeight();
    // The side rows must be in the footer before constraints that tie them to it can be activated.
    addAutolayoutSubviews(*this, {leftSideViews_, rightSideViews_});
    NSLayoutConstraint::activate({
        height,
        leftSideViews_->leadingAnchor() == leadingAnchor() + ORVLayoutConstants::ScreenLeadingPadding,
        leftSideViews_->trailingAnchor() >= centerViews_->leadingAnchor(),
        leftSideViews_->centerYAnchor() == centerYAnchor(),
        rightSideViews_->leadingAnchor() >= centerViews_->trailingAnchor(),
        rightSideViews_->trailingAnchor() == trailingAnchor() + ORVLayoutConstants::ScreenTrailingPadding,
        rightSideViews_->centerYAnchor() == centerYAnchor(),
    });
}

} // namespace orvane

/*
 * Collapses and restores a footer through the constant of one height constraint, which stays in
 * place throughout. The subclass must call addSeparatorAndHeight before hide or show, since both
 * use the constraint it stores.
 */
#include "Orvane/screens/footers/ORVScreenFooterView.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/views/Decorations.h"

namespace orvane {

Ref<NSLayoutConstraint> ORVScreenFooterView::addSeparatorAndHeight() {
    addHorizontalSeparator(*this, NSLayoutAttribute::top);
    heightConstraint_ = heightAnchor() == ORVLayoutConstants::ScreenFooterHeight;
    return heightConstraint_;
}

void ORVScreenFooterView::hide() {
    heightConstraint_->setConstant(0);
    setHidden(true);
}

void ORVScreenFooterView::show() {
    heightConstraint_->setConstant(ORVLayoutConstants::ScreenFooterHeight);
    setHidden(false);
}

} // namespace orvane

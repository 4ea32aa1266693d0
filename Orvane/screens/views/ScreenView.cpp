/*
 * Places the header first and then hangs the content from its bottom edge.
 */
#include "Orvane/screens/views/ScreenView.h"

#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

void ScreenView::setupLayout(bool) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    screenHeaderView_->embed(*this);
    // Both views must be inside this one before activation, because constraints need a common
    // ancestor.
    addAutolayoutSubviews(*this, {contentView_});
    NSLayoutConstraint::activate(screenLayout::fillBelow(*this, *contentView_, screenHeaderView_->bottomAnchor()));
}

} // namespace orvane

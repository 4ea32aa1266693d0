/*
 * Puts header and cards in one stack and hangs the content from its bottom, so showing or hiding
 * the cards moves the content without any change of constraints.
 */
#include "Orvane/screens/views/ScreenViewWithCards.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ScreenViewWithCards::ScreenViewWithCards() : cardStack_(screenLayout::makeCardStack()), contentView_(views::make()) {}

void ScreenViewWithCards::setupLayout(bool centered) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // The local reference may end with this function, since the view keeps the stack as a subview.
    const auto topStack = screenLayout::makeTopStack(*screenHeaderView_, *cardStack_);
    addAutolayoutSubviews(*this, {topStack, contentView_});
    // The last constraint sets only the cards' horizontal place; the stack sets the vertical one.
    NSLayoutConstraint::activate(
        screenLayout::topStackConstraints(*this, *topStack, *screenHeaderView_) +
        screenLayout::fillBelow(*this, *contentView_, topStack->bottomAnchor()) +
        NSLayoutConstraints{centered ? cardStack_->centerXAnchor() == centerXAnchor()
                                     : cardStack_->leadingAnchor() ==
                                           leadingAnchor() + ORVLayoutConstants::ScreenLeadingPadding});
}

} // namespace orvane

/*
 * Builds a screen whose content sits in a scroll view under the header, over a background of the
 * same size. `create` runs `setupLayout` once on the new view, and the content may be stretched
 * afterwards.
 */
#include "Orvane/screens/views/ScreenViewWithScroll.h"

#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ScreenViewWithScroll::ScreenViewWithScroll() : contentView_(views::make()) {}

void ScreenViewWithScroll::setupLayout(bool) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    screenHeaderView_->embed(*this);
    const auto background = make<BRXFillView>();
    // The background comes before the scroll view in the list, so that it lies behind it.
    addAutolayoutSubviews(*this, {background, scrollView_});
    // The platform's scroll view stops hard at its ends, as these screens want.
    const auto document = setupScrollerAndDocumentView(*scrollView_, true, true);
    emplaceContentView(*document, contentView_, true);
    NSLayoutConstraint::activate(screenLayout::fillBelow(*this, *scrollView_, screenHeaderView_->bottomAnchor()) +
                                 NSLayoutConstraints{
                                     background->leadingAnchor() == scrollView_->leadingAnchor(),
                                     background->trailingAnchor() == scrollView_->trailingAnchor(),
                                     background->topAnchor() == scrollView_->topAnchor(),
                                     background->bottomAnchor() == scrollView_->bottomAnchor(),
                                 });
}

// Needs the layout made by `create`, since both views must share an ancestor. Content 400 points
// tall in a 600 point area grows to 600, while content of 900 keeps its height and scrolls.
void ScreenViewWithScroll::verticallyExpandContent() {
    activate(contentView_->bottomAnchor() >= scrollView_->bottomAnchor());
}

} // namespace orvane

/*
 * Puts the header, warning cards and tabs above a scrolling content area. The views nest: a
 * background fills the space below the tabs, the scroll view lies in the background, and the
 * content lies in the scroll view's document. `setupLayout` makes the row of tabs, so `tabsButton`
 * works just after it has run.
 */
#include "Orvane/screens/views/ScreenViewWithTabsAndScroll.h"

#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ScreenViewWithTabsAndScroll::ScreenViewWithTabsAndScroll()
    : cardStack_(screenLayout::makeCardStack()), contentView_(views::make()) {}

const Ref<BRXSelectionView>& ScreenViewWithTabsAndScroll::tabsButton() const {
    screenLayout::requireLayout(tabsWrapper_ != nullptr, "tabsButton");
    return tabsWrapper_->tabsButton();
}

void ScreenViewWithTabsAndScroll::setupLayout(HorizontalAlignment horizontal) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    tabsWrapper_ = screenLayout::makeTabsRow(horizontal);
    const auto topStack = screenLayout::makeTopStack(*screenHeaderView_, *cardStack_);
    // The platform's scroll view stops hard at its ends, as these screens want.
    const auto document = setupScrollerAndDocumentView(*scrollView_, true, true);
    const auto background = make<BRXFillView>();
    // The scroll view is left out of this list because it goes into the background, not directly
    // into the screen.
    addAutolayoutSubviews(*this, {topStack, tabsWrapper_, background});
    emplaceContentView(*background, scrollView_, true, {2, 0, 0, 0});
    emplaceContentView(*document, contentView_, true);
    // Binding the background is enough to size the scroll view, which was emplaced in it. The tabs
    // are given a top 24 points under the stack, so a stack that ends at 100 gives 124.
    NSLayoutConstraint::activate(
        screenLayout::topStackConstraints(*this, *topStack, *screenHeaderView_) +
        screenLayout::tabsRowConstraints(*this, *tabsWrapper_, *cardStack_, topStack->bottomAnchor() + 24) +
        screenLayout::fillBelow(*this, *background, tabsWrapper_->bottomAnchor()));
}

} // namespace orvane

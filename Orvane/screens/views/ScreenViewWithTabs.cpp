/*
 * Stacks the header and warning cards, then the row of tabs, then the content that fills the rest.
 * The row depends on an alignment known to `create`, so it is made in `setupLayout` and is null
 * until then.
 */
#include "Orvane/screens/views/ScreenViewWithTabs.h"

#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ScreenViewWithTabs::ScreenViewWithTabs() : cardStack_(screenLayout::makeCardStack()) {}

const Ref<BRXSelectionView>& ScreenViewWithTabs::tabsButton() const {
    // Checked before the row is dereferenced, because a view made without `create` has none.
    screenLayout::requireLayout(tabsWrapper_ != nullptr, "tabsButton");
    return tabsWrapper_->tabsButton();
}

void ScreenViewWithTabs::setupLayout(HorizontalAlignment horizontal) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    tabsWrapper_ = screenLayout::makeTabsRow(horizontal);
    const auto topStack = screenLayout::makeTopStack(*screenHeaderView_, *cardStack_);
    // Keeps the stack from growing taller than its header and cards, which leaves the spare height
    // to the content.
    topStack->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::vertical);
    addAutolayoutSubviews(*this, {topStack, tabsWrapper_, contentView_});
    NSLayoutConstraint::activate(
        screenLayout::topStackConstraints(*this, *topStack, *screenHeaderView_) +
        screenLayout::tabsRowConstraints(*this, *tabsWrapper_, *cardStack_, topStack->bottomAnchor() + 24) +
        screenLayout::fillBelow(*this, *contentView_, tabsWrapper_->bottomAnchor()));
}

} // namespace orvane

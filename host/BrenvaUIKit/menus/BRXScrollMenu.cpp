/*
 * Puts a menu in a vertical scroll view and limits the height it asks for. The size is a stored
 * copy, so `setProperSize` must be called after the options or the limit change.
 */
#include "host/BrenvaUIKit/menus/BRXScrollMenu.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

BRXScrollMenu::BRXScrollMenu() {
    using enum NSUserInterfaceLayoutOrientation;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto orientation : {horizontal, vertical})
        setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1, orientation);
    scrollView_->setHasVerticalScroller(true);
    scrollView_->setScrollerInsets({4, 0, 4, 0});
    scrollView_->setDocumentView(menuView_);
    embedView(*this, scrollView_);
    // The bottom is left free, so the menu can be taller than the visible part and scroll.
    NSLayoutConstraint::activate({
        menuView_->topAnchor() == scrollView_->contentView()->topAnchor(),
        menuView_->leadingAnchor() == scrollView_->contentView()->leadingAnchor(),
        menuView_->trailingAnchor() == scrollView_->contentView()->trailingAnchor(),
    });
}

void BRXScrollMenu::setProperSize() {
    const CGSize content = menuView_->intrinsicContentSize();
    // Ten rows of 32 need 328, which the default limit cuts to 308.
    properSize_ = {content.width, std::min(content.height, maximumHight)};
    invalidateIntrinsicContentSize();
}

} // namespace orvane

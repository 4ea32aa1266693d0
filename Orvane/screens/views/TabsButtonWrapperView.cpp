/*
 * Places the tabs at the leading side, the middle or the trailing side of the row, with a
 * separator directly under them. Tabs, separator and row edges form one vertical chain, so the row
 * is as tall as the two together.
 */
#include "Orvane/screens/views/TabsButtonWrapperView.h"

#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

TabsButtonWrapperView::TabsButtonWrapperView(HorizontalAlignment alignment, CGFloat leadingPadding,
                                             CGFloat trailingPadding)
    : leadingPadding_(leadingPadding), trailingPadding_(trailingPadding) {
    // Comes after the paddings are initialised, because the constraints take their values here
    // once.
    setupLayout(alignment);
}

void TabsButtonWrapperView::setupLayout(HorizontalAlignment alignment) {
    NSView& tabs = *tabsButton_;
    addAutolayoutSubviews(*this, {tabsButton_});
    // One horizontal constraint fixes the tabs' position. With a trailing padding of -20 in a row
    // 300 points wide, trailing tabs end at 280; centred tabs ignore both paddings.
    const auto placement = [&] {
        switch (alignment) {
        case HorizontalAlignment::natural: return tabs.leadingAnchor() == leadingAnchor() + leadingPadding_;
        case HorizontalAlignment::center: return tabs.centerXAnchor() == centerXAnchor();
        // Leaves the switch for the trailing placement below, which gives the lambda a result on
        // each path.
        case HorizontalAlignment::invertedNatural: break;
        }
        return tabs.trailingAnchor() == trailingAnchor() + trailingPadding_;
    }();
    const auto separator = make<BRXSeparator>();
    addAutolayoutSubviews(*this, {separator});
    NSLayoutConstraint::activate({
        tabs.topAnchor() == topAnchor(),
        placement,
        separator->topAnchor() == tabs.bottomAnchor(),
        separator->bottomAnchor() == bottomAnchor(),
        separator->leadingAnchor() == leadingAnchor() + leadingPadding_,
        separator->trailingAnchor() == trailingAnchor() + trailingPadding_,
    });
}

} // namespace orvane

/*
 * Stacks a header area over a scroll view whose document holds the list, and switches between
 * scrolling and growing by turning one bottom constraint on or off. The header's height is copied
 * from the list's row height at the time of the call, so a subclass sets the row height before it
 * shows or keeps a header. Enabling starts at the list and is then passed on to row views that are
 * buttons.
 */
#include "Orvane/controls/table/ORVTableContainerBase.h"

#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"

namespace orvane {

ORVTableContainerBase::ORVTableContainerBase(Ref<ORVScrollView> scrollView, Ref<NSTableView> list,
                                             bool scrollerOutOfBounds)
    : scrollView_(std::move(scrollView)), list_(std::move(list)) {
    brx_accessibilityGroup(*this, {.enclosing = {scrollView_}});
    addAutolayoutSubviews(*this, {headerContainer_, scrollView_});
    const Ref<NSView> document = setupScrollerAndDocumentView(*scrollView_, true, scrollerOutOfBounds);
    document->addSubview(list_);
    // The low priority lets stronger constraints of the header's content win over this height,
    // which starts at zero.
    constraintHeightHeader_ = with(headerContainer_->heightAnchor() == 0, NSLayoutPriority::defaultLow);
    // Only created here; `updateScrollable` decides whether it is active.
    constraintBottomTableView_ = list_->bottomAnchor() == bottomAnchor();
    // The header ends at the document's trailing edge, not the container's, so it keeps the width
    // of the area that holds the rows.
    NSLayoutConstraint::activate({
        headerContainer_->leadingAnchor() == leadingAnchor(),
        headerContainer_->trailingAnchor() == document->trailingAnchor(),
        headerContainer_->topAnchor() == topAnchor(),
        constraintHeightHeader_,
        scrollView_->topAnchor() == headerContainer_->bottomAnchor(),
        scrollView_->bottomAnchor() == bottomAnchor(),
        scrollView_->leadingAnchor() == leadingAnchor(),
        scrollView_->trailingAnchor() == trailingAnchor(),
        list_->bottomAnchor() == document->bottomAnchor(),
    });
    updateScrollable();
}

void ORVTableContainerBase::setScrollable(bool scrollable) {
    scrollable_ = scrollable;
    updateScrollable();
}

void ORVTableContainerBase::updateScrollable() {
    // The two settings belong together: a list pinned to the container's bottom makes the
    // container grow with it, and the wheel is then left to the views around it.
    constraintBottomTableView_->setActive(!scrollable_);
    scrollView_->setDisableScrolling(!scrollable_);
}

void ORVTableContainerBase::showHeader(Ref<NSView> view) {
    if (!view) {
        removeSubviews(*headerContainer_);
        brx_accessibilityGroup(*this, {.enclosing = {scrollView_}});
        list_->setAccessibilityHeader({});
        constraintHeightHeader_->setConstant(0);
        return;
    }
    constraintHeightHeader_->setConstant(list_->rowHeight());
    brx_accessibilityGroup(*this, {.enclosing = {view, scrollView_}});
    // The header's elements head the columns of a table whose rows have one element a column.
    if (dynamic_cast<ORVMultiColumnTableRowViewHeader*>(view.get()))
        list_->setAccessibilityHeader(view);
    emplaceContentView(*headerContainer_, view, true);
}

// Without a header the area keeps its height of zero.
void ORVTableContainerBase::keepHeader() {
    if (headerContent())
        constraintHeightHeader_->setConstant(list_->rowHeight());
}

// The result is borrowed from the header area and is null while that is empty.
NSView* ORVTableContainerBase::headerContent() const {
    return headerContainer_->subviews().empty() ? nullptr : headerContainer_->subviews().front().get();
}

ORVMultiColumnTableRowViewHeader& ORVTableContainerBase::asMultiColumnHeader(NSView* view) {
    // A null view fails the cast as well, so an empty header area ends in the fatal error too.
    auto* header = dynamic_cast<ORVMultiColumnTableRowViewHeader*>(view);
    if (!header)
        fatalError("The container has no multi-column header");
    return *header;
}

void ORVTableContainerBase::reloadData(const std::optional<IndexSet>& rows) {
    if (rows)
        list_->reloadData(*rows);
    else
        list_->reloadData();
    // Tab finds its way through the rows as they are, so the new ones need no further step.
}

void ORVTableContainerBase::enable(bool enable) {
    if (list_->isEnabled() == enable)
        return;
    list_->setEnabled(enable);
    // A grown container has its scrolling disabled already, and enabling the list must not turn it
    // back on.
    if (scrollable_)
        scrollView_->setDisableScrolling(!enable);
    enableRows(enable);
}

void ORVTableContainerBase::enableRows(bool enable, const std::optional<IndexSet>& rows) {
    IndexSet chosen;
    if (rows) {
        chosen = *rows;
    } else {
        // The end is exclusive: a first row of 4 and an end of 9 give rows 4 to 8.
        const auto inSight = list_->rowsIn(list_->visibleRect());
        for (int row = inSight.first; row < inSight.end; ++row)
            chosen.insert(row);
    }
    for (const int row : chosen) {
        // A row without a view, or with one that is no button, is passed over.
        if (auto* button = dynamic_cast<BRXSimpleButton*>(list_->viewAtRow(row)))
            button->setEnabled(enable);
    }
}

} // namespace orvane

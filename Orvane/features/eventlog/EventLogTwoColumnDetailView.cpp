/*
 * Makes a cell of two empty views, to be filled through leftColumn() and rightColumn().
 */
#include "Orvane/features/eventlog/EventLogTwoColumnDetailView.h"

#include "UIToolKit/Views.h"

namespace orvane {

EventLogTwoColumnDetailView::EventLogTwoColumnDetailView(const CGRect& frame)
    : BRXFillView(frame), leftColumn_(views::make()), rightColumn_(views::make()) {
    style().apply({.background = brx::surface()});
    addAutolayoutSubviews(*this, {leftColumn_, rightColumn_});
    // Each side keeps 4 points from the middle: in a row 200 wide, the left one ends at 96 or
    // before and the right one starts at 104. The inequalities let a side be smaller than its
    // space but not reach outside it.
    NSLayoutConstraint::activate({
        leftColumn_->topAnchor() >= topAnchor(),
        leftColumn_->bottomAnchor() <= bottomAnchor(),
        leftColumn_->centerYAnchor() == centerYAnchor(),
        leftColumn_->leadingAnchor() == leadingAnchor(),
        leftColumn_->trailingAnchor() <= centerXAnchor() - 4,
        rightColumn_->topAnchor() >= topAnchor(),
        rightColumn_->bottomAnchor() <= bottomAnchor(),
        rightColumn_->centerYAnchor() == centerYAnchor(),
        rightColumn_->leadingAnchor() == centerXAnchor() + 4,
        rightColumn_->trailingAnchor() <= trailingAnchor(),
    });
}

} // namespace orvane

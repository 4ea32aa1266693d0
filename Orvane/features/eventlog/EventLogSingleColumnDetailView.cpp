/*
 * Makes a cell around one empty view, which others reach through leftColumn() to put their content
 * in.
 */
#include "Orvane/features/eventlog/EventLogSingleColumnDetailView.h"

#include "UIToolKit/Views.h"

namespace orvane {

EventLogSingleColumnDetailView::EventLogSingleColumnDetailView(const CGRect& frame)
    : BRXFillView(frame), leftColumn_(views::make()) {
    style().apply({.background = brx::surface()});
    emplaceContentView(*this, leftColumn_, false);
}

} // namespace orvane

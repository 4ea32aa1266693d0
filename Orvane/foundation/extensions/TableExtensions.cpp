/*
 * Selects a row and scrolls it to the middle of the visible area, at once or animated.
 */
#include "Orvane/foundation/extensions/TableExtensions.h"

#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/tables/NSTableView.h"

namespace orvane {

void scrollToCenter(NSTableView& table, int row, bool animated) {
    // Expects the clip view two levels above the table and the scroll view directly above that; in
    // any other nesting nothing happens, not even the selection.
    auto* clipView = table.superview() ? dynamic_cast<NSClipView*>(table.superview()->superview()) : nullptr;
    const auto* scrollView = clipView ? dynamic_cast<NSScrollView*>(clipView->superview()) : nullptr;
    if (!scrollView || row < 0 || row >= table.numberOfRows())
        return;
    table.selectRow(row);
    // Brings the layout up to date before the row's frame is read.
    table.layoutSubtreeIfNeeded();
    // A row with its middle at 500, in a scroll view 300 high, gives 500 - 150 = 350.
    const CGPoint target{0, table.frameOfCell(row).midY() - scrollView->frame().height() / 2};
    if (animated)
        clipView->animateBoundsOrigin(target);
    else
        clipView->setBoundsOrigin(target);
}

} // namespace orvane

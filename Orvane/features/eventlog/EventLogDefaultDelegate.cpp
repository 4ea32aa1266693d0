/*
 * Binds the event to a row that may have served another one, and only then gives the row the
 * event's menu.
 */
#include "Orvane/features/eventlog/EventLogDefaultDelegate.h"

#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "UIToolKit/ReusableView.h"

namespace orvane {

Ref<NSView> eventRow(NSOutlineView& outlineView, const Ref<EventLogItemProtocol>& item, const Reporting& reporting,
                     const std::vector<RVOTableColumnDescriptor>& descriptors) {
    const auto row =
        reusableView<EventLogGenericRowView>(outlineView, "EventLogGenericRowView", [&] {
            return make<EventLogGenericRowView>(reporting, descriptors, 8, ORVMultiColumnTableRowView::defaultInsets());
        }).view;
    row->setData(outlineView, item);
    // Has to follow `setData`, which hides the more button and clears its action; the other way
    // round the menu would be lost.
    row->set(item->createContextMenu(reporting));
    return row;
}

} // namespace orvane

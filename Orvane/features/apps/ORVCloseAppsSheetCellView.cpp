/*
 * Fills one row of the close-applications table. The base class looks after the check box; this
 * class sets up the icon and name columns as they are created and fills them whenever the row gets
 * an item. Both steps go by column tag, so a new column needs a branch in `didCreate` and in
 * `updateItem`, or the program stops.
 */
#include "Orvane/features/apps/ORVCloseAppsSheetCellView.h"

#include "Orvane/features/apps/ORVCloseAppsSheetDataSource.h"
#include "Orvane/foundation/extensions/HostExtensions.h"
#include "platform/core/text/OutsideText.h"
#include "platform/views/NSImageView.h"

namespace orvane {

ORVCloseAppsSheetCellView::ORVCloseAppsSheetCellView(Reporting reporting,
                                                     std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing,
                                                     const NSEdgeInsets& insets)
    : ORVSelectableMultiColumnTableRowView(std::move(reporting), std::move(descriptors), spacing, insets) {}

void ORVCloseAppsSheetCellView::didCreate(RVOColumnView& column) {
    if (column.columnTag() == RVOTableColumnTag::name)
        column.setupAsLabel({BRXBrandFont::body1, BRXThemeColorBase::background});
    else if (column.columnTag() == RVOTableColumnTag::icon)
        column.setupAsIcon();
    else if (column.columnTag() != RVOTableColumnTag::select)
        fatalError("An application row has no such column");
}

void ORVCloseAppsSheetCellView::cellDidCreateColumnViews() {
    // The base class goes first, so that hiding the separator has the last word.
    ORVSelectableMultiColumnTableRowView::cellDidCreateColumnViews();
    setSeparatorHidden(true);
}

void ORVCloseAppsSheetCellView::updateItem(const Ref<HXTableSelectableItemProtocol>& oldItem) {
    ORVSelectableMultiColumnTableRowView::updateItem(oldItem);
    // An empty item, or one of another type, leaves the icon and name as they were.
    const auto app = item().as<AppItem>();
    if (!app)
        return;
    for (const auto& column : columnViews()) {
        if (column->columnTag() == RVOTableColumnTag::name) {
            // The name comes from another application, so it is brought to one line before it is
            // shown and used as the accessibility label.
            const std::string name = outsideText::oneLine(displayName(*app->data()));
            column->labelView()->setStringValue(name);
            setAccessibilityLabel(name);
        } else if (column->columnTag() == RVOTableColumnTag::icon) {
            column->imageView()->setImage(app->data()->icon());
        } else if (column->columnTag() != RVOTableColumnTag::select) {
            fatalError("An application row has no such column");
        }
    }
}

} // namespace orvane

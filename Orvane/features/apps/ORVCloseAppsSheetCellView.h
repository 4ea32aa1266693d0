#pragma once

#include "Orvane/controls/table/ORVSelectableMultiColumnTableRowView.h"

namespace orvane {

/// One application to close: its check box, its icon and its name. A click anywhere ticks or unticks it.
///
/// - Shows: the check box, the icon and the name.
/// - States: ticked or not.
/// - Keys: those of a selectable row.
/// - Accessibility: a row whose value is its box's state.
/// - Reports: as for a selectable row.
/// - Owner: the sheet's table.
class ORVCloseAppsSheetCellView final : public ORVSelectableMultiColumnTableRowView {
public:
    ORVCloseAppsSheetCellView(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing,
                              const NSEdgeInsets& insets);

protected:
    void didCreate(RVOColumnView& column) override;
    void cellDidCreateColumnViews() override;
    void updateItem(const Ref<HXTableSelectableItemProtocol>& oldItem) override;
    /// The rows stand on a tile of their own, without lines between them.
    bool shouldHideSeparator() const override { return true; }
};

} // namespace orvane

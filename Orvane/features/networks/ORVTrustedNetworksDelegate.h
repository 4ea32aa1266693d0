#pragma once

#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/features/networks/ORVTrustedNetworksTableCellView.h"
#include "platform/views/tables/NSTableView.h"

namespace orvane {

/// Makes the header and the rows of the trusted networks table: an icon, the name, sortable, and Remove.
class ORVTrustedNetworksDelegate final : public Object, public NSTableViewDelegate {
public:
    /// The three columns of the table.
    static std::vector<RVOTableColumnDescriptor> columnDescriptors();
    /// Of the header and of every row.
    static constexpr NSEdgeInsets insets{0, 12, 0, 12};

    ORVTrustedNetworksDelegate(Weak<HXNetworkManagerProtocol> networkOperator, Reporting reporting,
                               std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing);

    /// Given to the rows made from now on.
    void setOperator(Weak<HXNetworkManagerProtocol> networkOperator) { operator_ = std::move(networkOperator); }
    const Reporting& reporting() const { return reporting_; }

    /// The name column sorts from A to Z when it is first chosen.
    Ref<ORVMultiColumnTableRowViewHeader> makeHeaderView() const;
    /// A programming error unless the table's data source is a `ORVTrustedNetworksDataSource` with that row.
    Ref<NSView> viewForRow(NSTableView& tableView, int row) override;

private:
    Ref<ORVTrustedNetworksTableCellView> makeCellView() const;

    Weak<HXNetworkManagerProtocol> operator_;
    Reporting reporting_;
    std::vector<RVOTableColumnDescriptor> descriptors_;
    CGFloat spacing_;
};

} // namespace orvane

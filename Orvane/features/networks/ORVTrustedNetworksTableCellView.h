#pragma once

#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"
#include "Orvane/features/networks/ORVTrustedNetworksDataSourceItem.h"
#include "host/Halvex/networks/HXNetworkManagerProtocol.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

class ORVActivityButton;

/// One trusted network: the Wi-Fi icon, the name with a Connected badge while the computer is on it, and a Remove
/// button that shows while the row is hovered or focused.
///
/// - Shows: the icon, the name with its badge, and Remove.
/// - States: connected or not; those of a multi-column row.
/// - Keys: those of a multi-column row and of Remove.
/// - Accessibility: a row whose Remove is a button named "Remove", with a tip of the same.
/// - Reports: each click of Remove through `Reporting`, as an activity button does, while the removal runs.
/// - Owner: the trusted networks table.
class ORVTrustedNetworksTableCellView final : public ORVMultiColumnTableRowView {
public:
    ORVTrustedNetworksTableCellView(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors,
                                    CGFloat spacing, const NSEdgeInsets& insets);

    const Reporting& reporting() const { return reporting_; }
    /// What Remove asks to take the network off the list. A row keeps the one it was first given.
    const Weak<HXNetworkManagerProtocol>& networkOperator() const { return operator_; }
    void setOperator(Weak<HXNetworkManagerProtocol> networkOperator) { operator_ = std::move(networkOperator); }

    /// Shows the item, and nothing of the one shown before.
    void update(const Ref<ORVTrustedNetworksDataSourceItem>& item);

    const Ref<NSTextField>& nameLabel() const { return nameLabel_; }
    /// While the network is connected.
    const Ref<NSView>& connectedBadge() const { return connectedBadge_; }
    ORVActivityButton& removeButton() const;

protected:
    void didCreate(RVOColumnView& column) override;

private:
    Ref<NSStackView> nameStack() const;

    Reporting reporting_;
    Weak<HXNetworkManagerProtocol> operator_;
    Ref<NSTextField> nameLabel_;
    Ref<NSView> connectedBadge_;
};

} // namespace orvane

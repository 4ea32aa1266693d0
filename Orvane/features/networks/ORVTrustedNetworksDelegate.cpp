/*
 * Makes the header and cells of the table from one set of column descriptors, spacing and insets,
 * so that their columns line up. The delegate keeps no rows: viewForRow() reads them from the
 * table's data source at each call. A change in the order of the data therefore shows once the
 * table asks for its rows again.
 */
#include "Orvane/features/networks/ORVTrustedNetworksDelegate.h"

#include "Orvane/controls/table/ORVListOrderView.h"
#include "Orvane/features/networks/ORVTrustedNetworksDataSource.h"
#include "Orvane/features/networks/TrustedNetworksTexts.h"
#include "UIToolKit/ReusableView.h"

namespace orvane {
namespace {

// Cells are stored and found again for reuse under this one identifier.
const NSUserInterfaceItemIdentifier rowIdentifier = "row";

} // namespace

std::vector<RVOTableColumnDescriptor> ORVTrustedNetworksDelegate::columnDescriptors() {
    using Header = RVOTableColumnDescriptor::Header;
    // The two outer columns are 24 wide each, and the weighted one between them shares out what is
    // left. The location tag marks the name column, and makeHeaderView() looks it up by that tag.
    return {
        RVOTableColumnDescriptor::fixed(24, RVOTableColumnTag::icon, false, std::nullopt),
        RVOTableColumnDescriptor::weighted(1, RVOTableColumnTag::location, false,
                                           Header::header(TrustedNetworksTexts::trustedNetworkTableHeader(), true,
                                                          Header::ColumnsToMerge::columns(1, 0), Header::Leading{-4},
                                                          false)),
        RVOTableColumnDescriptor::fixed(24, RVOTableColumnTag::action, true, std::nullopt),
    };
}

ORVTrustedNetworksDelegate::ORVTrustedNetworksDelegate(Weak<HXNetworkManagerProtocol> networkOperator,
                                                       Reporting reporting,
                                                       std::vector<RVOTableColumnDescriptor> descriptors,
                                                       CGFloat spacing)
    : operator_(std::move(networkOperator)), reporting_(std::move(reporting)), descriptors_(std::move(descriptors)),
      spacing_(spacing) {}

Ref<ORVMultiColumnTableRowViewHeader> ORVTrustedNetworksDelegate::makeHeaderView() const {
    auto header = make<ORVMultiColumnTableRowViewHeader>(reporting_, descriptors_, spacing_, insets, std::nullopt,
                                                         std::nullopt, 8);
    // The header may have no order view for the column, hence the test. Ascending agrees with the
    // initial sortAscending of the data source.
    if (const auto order = header->orderView(RVOTableColumnTag::location))
        order->setDefaultOrder(ORVListOrder::ascending);
    return header;
}

Ref<ORVTrustedNetworksTableCellView> ORVTrustedNetworksDelegate::makeCellView() const {
    return make<ORVTrustedNetworksTableCellView>(reporting_, descriptors_, spacing_, insets);
}

Ref<NSView> ORVTrustedNetworksDelegate::viewForRow(NSTableView& tableView, int row) {
    const auto [cell, reused] =
        reusableView<ORVTrustedNetworksTableCellView>(tableView, rowIdentifier, [this] { return makeCellView(); });
    // Only a new cell is given the operator; a reused one keeps what it got when made. That is why
    // setOperator() doesn't reach cells that already exist.
    if (!reused)
        cell->setOperator(operator_);
    const auto dataSource = tableView.dataSource().as<ORVTrustedNetworksDataSource>();
    // Stops the program on a foreign data source or a row out of range: with 3 rows, 0 to 2 pass.
    if (!dataSource || row < 0 || row >= static_cast<int>(dataSource->data.size()))
        fatalError("The trusted networks table has rows of its own data source only");
    // Done for reused cells too, since they may still show another row.
    cell->update(dataSource->data[row]);
    return cell;
}

} // namespace orvane

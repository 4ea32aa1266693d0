/*
 * Supplies the table with one cell per application. The cells share the reporting, columns and
 * spacing given to the constructor, while the application itself is looked up in the table's
 * current data source at each request, so a replaced list needs only a reload.
 */
#include "Orvane/features/apps/ORVCloseAppsSheetDelegate.h"

#include "Orvane/features/apps/ORVCloseAppsSheetCellView.h"
#include "Orvane/features/apps/ORVCloseAppsSheetDataSource.h"
#include "UIToolKit/ReusableView.h"

namespace orvane {

std::vector<RVOTableColumnDescriptor> ORVCloseAppsSheetDelegate::columnDescriptors() {
    return {
        RVOTableColumnDescriptor::fixed(24, RVOTableColumnTag::select, false, std::nullopt),
        RVOTableColumnDescriptor::fixed(24, RVOTableColumnTag::icon, false, std::nullopt),
        RVOTableColumnDescriptor::weighted(1, RVOTableColumnTag::name, false, std::nullopt),
    };
}

ORVCloseAppsSheetDelegate::ORVCloseAppsSheetDelegate(Reporting reporting,
                                                     std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing)
    : reporting_(std::move(reporting)), descriptors_(std::move(descriptors)), spacing_(spacing) {}

Ref<NSView> ORVCloseAppsSheetDelegate::viewForRow(NSTableView& tableView, int row) {
    const Ref<ORVCloseAppsSheetCellView> cell =
        reusableView<ORVCloseAppsSheetCellView>(tableView, "row", [this] {
            // The members are copied, not moved, because later cells need them too.
            return make<ORVCloseAppsSheetCellView>(reporting_, descriptors_, spacing_,
                                                   ORVCloseAppsSheetCellView::defaultInsets());
        }).view;
    const auto dataSource = tableView.dataSource().as<ORVCloseAppsSheetDataSource>();
    if (!dataSource || row < 0 || row >= static_cast<int>(dataSource->apps.size()))
        fatalError("The applications table has rows of its own data source only");
    // Set on each request, also for a reused cell, which would otherwise still show its former
    // application. With three applications, rows 0 to 2 get here.
    cell->setItem(dataSource->apps[row]);
    return cell;
}

} // namespace orvane

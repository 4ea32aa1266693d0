#pragma once

#include "Orvane/controls/table/RVOTableColumnDescriptor.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/tables/NSTableView.h"

namespace orvane {

/// Makes the rows of the close-applications table.
class ORVCloseAppsSheetDelegate final : public Object, public NSTableViewDelegate {
public:
    /// The check box, the icon and the name.
    static std::vector<RVOTableColumnDescriptor> columnDescriptors();

    ORVCloseAppsSheetDelegate(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing);

    /// A programming error unless the table's data source is a `ORVCloseAppsSheetDataSource` with that row.
    Ref<NSView> viewForRow(NSTableView& tableView, int row) override;

private:
    Reporting reporting_;
    std::vector<RVOTableColumnDescriptor> descriptors_;
    CGFloat spacing_;
};

} // namespace orvane

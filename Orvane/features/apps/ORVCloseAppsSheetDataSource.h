#pragma once

#include "host/Halvex/apps/AppToTerminate.h"
#include "host/Halvex/models/HXTableSelectableItem.h"
#include "platform/views/tables/NSTableView.h"

#include <vector>

namespace orvane {

using AppItem = HXTableSelectableItem<Ref<AppToTerminate>>;

/// The applications of the close-applications sheet, each with its check box, in the order shown.
class ORVCloseAppsSheetDataSource final : public Object, public NSTableViewDataSource {
public:
    std::vector<Ref<AppItem>> apps;

    int numberOfRows(NSTableView&) override { return static_cast<int>(apps.size()); }
};

} // namespace orvane

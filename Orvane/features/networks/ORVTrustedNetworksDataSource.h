#pragma once

#include "Orvane/features/networks/ORVTrustedNetworksDataSourceItem.h"
#include "platform/views/tables/NSTableView.h"

#include <vector>

namespace orvane {

/// The rows of the trusted networks table, in the order shown, and the direction of their sort by name.
class ORVTrustedNetworksDataSource final : public Object, public NSTableViewDataSource {
public:
    std::vector<Ref<ORVTrustedNetworksDataSourceItem>> data;
    bool sortAscending = true;

    /// By name, in the person's language and whatever the case. Names that compare the same keep their order.
    void sort();

    int numberOfRows(NSTableView&) override { return static_cast<int>(data.size()); }
};

} // namespace orvane

/*
 * Sorts the rows in place when asked; changing data or sortAscending doesn't sort by itself.
 */
#include "Orvane/features/networks/ORVTrustedNetworksDataSource.h"

#include "platform/core/text/Strings.h"

#include <algorithm>

namespace orvane {

void ORVTrustedNetworksDataSource::sort() {
    const auto wanted = sortAscending ? std::weak_ordering::less : std::weak_ordering::greater;
    // Equal names give false in both directions, as a strict order requires.
    std::ranges::stable_sort(data, [wanted](const auto& first, const auto& second) {
        return localizedCaseInsensitiveCompare(first->network()->name(), second->network()->name()) == wanted;
    });
}

} // namespace orvane

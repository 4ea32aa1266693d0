#pragma once

#include "Orvane/dashboard/features/DashboardSectionItemView.h"

#include <vector>

namespace orvane::gallery {

/// The dashboard's sidebar: the features' entries at its top and the other places' at its foot, with a last entry
/// that folds them all to their icons and opens them again, "sidebarLayout" to tests. Open, each entry is `width`
/// wide.
Ref<NSView> foldingSidebar(const std::vector<Ref<DashboardSectionItemView>>& features,
                           std::vector<Ref<DashboardSectionItemView>> places, CGFloat width);

} // namespace orvane::gallery

#pragma once

namespace orvane {

/// Where the status of a product feature is shown.
enum class ProductFeatureStatusInfoPlacement { dashboard, alerts, detail, preview, fixAll };

} // namespace orvane

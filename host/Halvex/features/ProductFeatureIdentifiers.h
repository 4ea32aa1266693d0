#pragma once

#include <string_view>

namespace orvane {

/// The product's features, as the host registers them.
enum class ProductFeatureIdentifiers { antivirus, firewall, webShield, vpn, passwords, cleanup, identityMonitor };

/// The text form, as in logs: "antivirus".
std::string_view rawValue(ProductFeatureIdentifiers identifier);

} // namespace orvane

#pragma once

namespace orvane {

/// The protection components of the product, each of which runs, fails or waits for set-up on its own.
enum class Components { fileShield, webShield, emailShield, firewall };

} // namespace orvane

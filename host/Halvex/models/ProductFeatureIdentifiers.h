#pragma once

namespace orvane {

/// The features of the host's products, as the dashboard and the in-product messages know them.
enum class ProductFeatureIdentifiers {
    antivirus,
    webShield,
    emailShield,
    firewall,
    vpn,
    ransomwareShield,
    passwordGuard,
    cleanup,
};

} // namespace orvane

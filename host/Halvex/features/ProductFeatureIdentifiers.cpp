/*
 * Turns a feature into its text form, using the enumerator's value as an index.
 */
#include "host/Halvex/features/ProductFeatureIdentifiers.h"

namespace orvane {

std::string_view rawValue(ProductFeatureIdentifiers identifier) {
    // Must follow the enumerators' order: `vpn` is 3, and `names[3]` is "vpn".
    constexpr std::string_view names[] = {"antivirus", "firewall", "webShield",      "vpn",
                                          "passwords", "cleanup",  "identityMonitor"};
    return names[static_cast<int>(identifier)];
}

} // namespace orvane

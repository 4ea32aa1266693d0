#pragma once

#include <string>

namespace orvane {

/// Names a feature of the product in reports, as in "realtime" or "firewall". The host chooses the names.
struct ProductFeatureIdentifiers {
    std::string rawValue;

    bool operator==(const ProductFeatureIdentifiers&) const = default;
};

} // namespace orvane

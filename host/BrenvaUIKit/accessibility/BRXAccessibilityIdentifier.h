#pragma once

#include <string>

namespace orvane {

/// Names a control for tests and reports. It is never spoken.
struct BRXAccessibilityIdentifier {
    std::string rawValue;

    BRXAccessibilityIdentifier() = default;
    BRXAccessibilityIdentifier(std::string rawValue) : rawValue(std::move(rawValue)) {}
    BRXAccessibilityIdentifier(const char* rawValue) : rawValue(rawValue) {}

    bool operator==(const BRXAccessibilityIdentifier&) const = default;
};

} // namespace orvane

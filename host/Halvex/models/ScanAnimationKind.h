#pragma once

#include <cstdint>

namespace orvane {

/// The kind of scan that a scanning display shows, so that it can choose a fitting animation.
enum class ScanAnimationKind : std::uint8_t {
    definitionsUpdate = 0,
    smartScan = 1,
    advancedScan = 2,
    performanceScan = 3,
    deepScan = 4,
    customScan = 5,
    externalDriveScan = 6,
    targetedScan = 7,
    fullScan = 8,
};

} // namespace orvane

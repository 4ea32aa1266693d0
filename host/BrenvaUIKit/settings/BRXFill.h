#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"

namespace orvane {

/// What a background is painted with. Any colour converts to one, and stateful colours to stateful fills.
struct BRXFill {
    NSColor value;

    BRXFill(NSColor color = {}) : value(color) {}
    static BRXFill color(NSColor color) { return color; }

    bool operator==(const BRXFill&) const = default;
};

inline BRXStatefulSettings<NSColor> convertToStatefulColor(const BRXStatefulSettings<BRXFill>& fills) {
    return fills.map([](const BRXFill& fill) { return fill.value; });
}

} // namespace orvane

#pragma once

#include "platform/graphics/NSColor.h"

#include <vector>

namespace orvane {

/// Colours along a line from 0 to 1.
struct CGGradient {
    std::vector<CGColor> colors;
    /// One for each colour. Otherwise the colours are spread evenly.
    std::vector<CGFloat> locations;

    bool operator==(const CGGradient&) const = default;
};

} // namespace orvane

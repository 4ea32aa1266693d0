/*
 * Pairs border colours with widths for each control state; `noBorder` gives one clear colour and
 * zero width to all.
 */
#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"

namespace orvane {

struct BRXStatefulBorder {
    BRXStatefulSettings<NSColor> colors;
    BRXStatefulSettings<CGFloat> widths;

    static BRXStatefulBorder noBorder() { return {NSColor::clear(), 0.0}; }

    bool operator==(const BRXStatefulBorder&) const = default;
};

} // namespace orvane

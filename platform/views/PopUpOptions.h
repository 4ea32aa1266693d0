#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// Where a pop-up goes and how it behaves.
struct PopUpOptions {
    enum class Side { below, above };
    /// Filling makes it at least as wide as its anchor.
    enum class Alignment { leading, center, trailing, fill };
    enum class Behavior {
        /// Takes the keyboard, and closes on Escape or a click elsewhere, which does nothing else.
        menu,
        /// Takes nothing, and closes on Escape or any click.
        toolTip,
    };

    /// It goes to the other side when only that has room.
    Side side = Side::below;
    Alignment alignment = Alignment::leading;
    /// Between the pop-up and its anchor.
    CGFloat gap = 4;
    Behavior behavior = Behavior::menu;
};

} // namespace orvane

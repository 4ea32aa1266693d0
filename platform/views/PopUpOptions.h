#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// Where a pop-up goes and how it behaves.
struct PopUpOptions {
    enum class Side { below, above };
    /// Filling makes it at least as wide as its anchor.
    enum class Alignment { leading, center, trailing, fill };
    enum class Behavior {
        /// Takes the keyboard, with the focus on its first control unless it chose one, and closes on Escape or a click
        /// elsewhere. Return that nothing takes presses the control whose focus shows, as in a menu.
        menu,
        /// Takes nothing, and closes on Escape, any click or a move of the focus in its window.
        toolTip,
    };

    /// It goes to the other side when only that has room.
    Side side = Side::below;
    Alignment alignment = Alignment::leading;
    /// Between the pop-up and its anchor.
    CGFloat gap = 4;
    Behavior behavior = Behavior::menu;
    /// When centring, the share of its width, from its leading edge, that stands at the middle of its anchor.
    CGFloat pivot = 0.5;
    /// Moves it towards the trailing side.
    CGFloat offset = 0;
    /// Without a frame it has no background, border or shadow, and its content may be any shape.
    bool hasFrame = true;
    /// Whether the click that closes a menu does nothing else. A click on its anchor never does.
    bool swallowsClickElsewhere = true;
};

} // namespace orvane

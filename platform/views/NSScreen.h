#pragma once

#include "platform/graphics/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

/// One screen of the desktop, as it was when asked: ask again after the screens change.
///
/// Frames are in points with y up, the origin at the bottom left corner of the first screen, as windows' frames are.
/// `NSWindow::screen()` gives a window's.
struct NSScreen {
    /// The first is the desktop's primary screen. Empty only while no screen is connected.
    static std::vector<NSScreen> screens();
    /// The screen of the window that takes the keys, or else the primary one.
    static std::optional<NSScreen> main();

    /// All of the screen.
    CGRect frame;
    /// What windows may take: the frame less the desktop's own panels and docks.
    CGRect visibleFrame;
    /// Pixels a point.
    CGFloat backingScaleFactor = 1;
    std::string localizedName;

    bool operator==(const NSScreen&) const = default;
};

} // namespace orvane

#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/views/NSWindow.h"

#include <cmath>

namespace orvane {

/// The window that keys go to: the page's, or a sheet or menu in front of it.
inline NSWindow& keyWindow(NSWindow& window) {
    for (const auto& attached : window.attachedWindows()) {
        if (attached->isKeyWindow())
            return *attached;
    }
    return window;
}

inline double luminance(const NSColor::Components& pixel) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}

/// The contrast that a mark of the focus needs against what was there before, as for any part of a control that must be
/// seen.
constexpr double visibleContrast = 3;

inline bool contrasts(const NSColor::Components& before, const NSColor::Components& after) {
    const double lighter = std::max(luminance(before), luminance(after)) + 0.05;
    const double darker = std::min(luminance(before), luminance(after)) + 0.05;
    return lighter / darker >= visibleContrast;
}

/// How many pixels in and around `view` the focus turns to a colour that stands out from the one before. The ring of a
/// field may lie round the control that holds it.
inline int markedPixels(const NSView& view, const CGImage& before, const CGImage& after) {
    constexpr CGFloat reach = 12;
    const CGPoint shift = view.window()->originInTopLevelWindow();
    const CGRect area = view.convertTo(view.visibleRect(), nullptr).offsetBy(shift.x, shift.y).insetBy(-reach, -reach);
    int marked = 0;
    // Pictures count their rows from the top.
    for (int row = static_cast<int>(before.height() - area.maxY()); row < before.height() - area.minY(); ++row) {
        for (int column = static_cast<int>(area.minX()); column < area.maxX(); ++column)
            marked += contrasts(before.pixel(column, row), after.pixel(column, row));
    }
    return marked;
}

/// About a thin ring round the smallest control.
constexpr int visibleRingPixels = 64;

} // namespace orvane

/*
 * Writes geometry, colours and screens as text for failed test comparisons. GoogleTest finds each
 * overload by argument-dependent lookup, so they must stay in the namespace of the types that they
 * print.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/NSScreen.h"

#include <ostream>

// So that a failed comparison shows values rather than bytes.
namespace orvane {

inline void PrintTo(const CGPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CGSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// An origin of (20, 20) and a size of 100 by 30 print as "(20, 20) 100 x 30".
inline void PrintTo(const CGRect& rect, std::ostream* out) {
    *out << '(' << rect.origin.x << ", " << rect.origin.y << ") " << rect.size.width << " x " << rect.size.height;
}

inline void PrintTo(const NSEdgeInsets& insets, std::ostream* out) {
    *out << "top " << insets.top << ", left " << insets.left << ", bottom " << insets.bottom << ", right "
         << insets.right;
}

// Prints the components as `resolved()` gives them, not scaled to 255 as the packed `rgba()` of
// the tests does.
inline void PrintTo(const NSColor& color, std::ostream* out) {
    const auto [red, green, blue, alpha] = color.resolved();
    *out << "rgba(" << red << ", " << green << ", " << blue << ", " << alpha << ')';
}

inline void PrintTo(const NSScreen& screen, std::ostream* out) {
    *out << screen.localizedName << ": frame ";
    PrintTo(screen.frame, out);
    *out << ", visible ";
    PrintTo(screen.visibleFrame, out);
    *out << ", scale " << screen.backingScaleFactor;
}

} // namespace orvane

/*
 * Makes edge insets from plain sides or from leading and trailing ones. The latter are resolved
 * once, so insets made before a change of layout direction keep their old sides.
 */
#include "UIToolKit/EdgeInsets.h"

#include "platform/core/Diagnostics.h"
#include "platform/views/NSApplication.h"

namespace orvane {
namespace edgeInsets {

NSEdgeInsets zero;

// The results are in the order top, left, bottom, right. Leading 10 and trailing 4 give left 10
// and right 4 from left to right, but left 4 and right 10 from right to left.
NSEdgeInsets directional(const Directional& insets) {
    switch (insets.interfaceDirection ? *insets.interfaceDirection
                                      : NSApplication::shared().userInterfaceLayoutDirection()) {
    case NSUserInterfaceLayoutDirection::leftToRight:
        return {insets.top, insets.leading, insets.bottom, insets.trailing};
    case NSUserInterfaceLayoutDirection::rightToLeft:
        return {insets.top, insets.trailing, insets.bottom, insets.leading};
    }
    fatalError();
}

NSEdgeInsets uniform(CGFloat value) {
    return {value, value, value, value};
}

NSEdgeInsets top(CGFloat value) {
    return {.top = value};
}

NSEdgeInsets bottom(CGFloat value) {
    return {.bottom = value};
}

// Passes no direction, so the application's decides.
NSEdgeInsets leading(CGFloat value) {
    return directional({.leading = value});
}

NSEdgeInsets trailing(CGFloat value) {
    return directional({.trailing = value});
}

NSEdgeInsets horizontal(CGFloat value) {
    return {.left = value, .right = value};
}

NSEdgeInsets vertical(CGFloat value) {
    return {.top = value, .bottom = value};
}

} // namespace edgeInsets

NSEdgeInsets operator+(const NSEdgeInsets& first, const NSEdgeInsets& second) {
    return {first.top + second.top, first.left + second.left, first.bottom + second.bottom, first.right + second.right};
}

} // namespace orvane

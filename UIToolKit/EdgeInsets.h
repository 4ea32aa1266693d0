#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/views/layout/LayoutTypes.h"

#include <optional>

namespace orvane {

/// Ways of making `NSEdgeInsets`. Leading and trailing become left and right at the time of the call.
namespace edgeInsets {

struct Directional {
    CGFloat top = 0, leading = 0, bottom = 0, trailing = 0;
    /// Without it, the application's.
    std::optional<NSUserInterfaceLayoutDirection> interfaceDirection;
};

NSEdgeInsets directional(const Directional& insets);
NSEdgeInsets uniform(CGFloat value);
NSEdgeInsets top(CGFloat value);
NSEdgeInsets bottom(CGFloat value);
NSEdgeInsets leading(CGFloat value);
NSEdgeInsets trailing(CGFloat value);
NSEdgeInsets horizontal(CGFloat value);
NSEdgeInsets vertical(CGFloat value);

/// No insets, unless the host assigns others.
extern NSEdgeInsets zero;

} // namespace edgeInsets

NSEdgeInsets operator+(const NSEdgeInsets& first, const NSEdgeInsets& second);

} // namespace orvane

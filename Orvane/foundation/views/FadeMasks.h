#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// How far a fade reaches in from an edge.
struct ORVEdgeMaskType {
    enum class Unit { ratio, fixed };

    /// A share of the view's height or width, up to a half.
    static ORVEdgeMaskType ratio(CGFloat share) { return {Unit::ratio, share}; }
    static ORVEdgeMaskType fixed(CGFloat points) { return {Unit::fixed, points}; }

    bool operator==(const ORVEdgeMaskType&) const = default;

    Unit unit;
    CGFloat value;
};

// Each of these replaces the view's mask with one for its present bounds: call it again when the size changes. None
// heeds the layout direction.

/// An absent edge doesn't fade, and with both absent the mask is removed.
void setFadeMaskVertical(NSView& view, std::optional<ORVEdgeMaskType> top, std::optional<ORVEdgeMaskType> bottom);
void setFadeMaskHorizontal(NSView& view, std::optional<ORVEdgeMaskType> left, std::optional<ORVEdgeMaskType> right);
/// Fades the left and the right end, each over a share of the width.
void addHorizontalFadeMask(NSView& view, CGFloat leading, CGFloat trailing);

} // namespace orvane

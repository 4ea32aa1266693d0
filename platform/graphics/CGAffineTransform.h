#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static CGAffineTransform scale(CGFloat x, CGFloat y) { return {x, 0, 0, y, 0, 0}; }
    /// Turns the x axis towards the y axis: anticlockwise where y is up.
    static CGAffineTransform rotation(CGFloat radians);
    /// Turns `rect` upside down in its own place.
    static CGAffineTransform verticalFlip(const CGRect& rect) { return {1, 0, 0, -1, 0, rect.minY() + rect.maxY()}; }

    bool operator==(const CGAffineTransform&) const = default;
    bool isAxisAligned() const { return b == 0 && c == 0; }
    bool isInvertible() const;

    /// This transform, and then `next`.
    CGAffineTransform concatenating(const CGAffineTransform& next) const;
    /// The identity when there is no inverse.
    CGAffineTransform inverted() const;

    CGPoint apply(CGPoint point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounding box of the mapped rectangle.
    CGRect apply(const CGRect& rect) const;
};

} // namespace orvane

/*
 * Does the matrix arithmetic of the transform: joining two, inverting one, and mapping a rectangle
 * to its bounding box.
 */
#include "platform/graphics/CGAffineTransform.h"

#include <algorithm>
#include <cmath>

namespace orvane {

CGAffineTransform CGAffineTransform::rotation(CGFloat radians) {
    const CGFloat cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

bool CGAffineTransform::isInvertible() const {
    // A determinant of zero, or one too small, infinite or not a number, fails `isnormal`. The sum
    // shows up an offset that isn't finite.
    return std::isnormal(a * d - b * c) && std::isfinite(tx + ty);
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& next) const {
    const CGPoint origin = next.apply(CGPoint{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

CGAffineTransform CGAffineTransform::inverted() const {
    if (!isInvertible())
        return {};
    const CGFloat determinant = a * d - b * c;
    // Scaling by 2 and moving x by 6 gives a determinant of 4 and an inverse offset of (0 - 2 * 6)
    // / 4 = -3.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

CGRect CGAffineTransform::apply(const CGRect& rect) const {
    const CGPoint corner = apply(rect.origin);
    // The two sides are mapped as vectors. A side that comes out negative moves the corner back: y
    // 10 with height 20, flipped within 100, starts at 90, less 20, so at 70.
    const CGPoint along{a * rect.size.width, b * rect.size.width};
    const CGPoint across{c * rect.size.height, d * rect.size.height};
    return {corner.x + std::min(along.x, 0.0) + std::min(across.x, 0.0),
            corner.y + std::min(along.y, 0.0) + std::min(across.y, 0.0), std::abs(along.x) + std::abs(across.x),
            std::abs(along.y) + std::abs(across.y)};
}

} // namespace orvane

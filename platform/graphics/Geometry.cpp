/*
 * Rectangle arithmetic on the edges that the accessors give, so a negative size is read as its
 * positive equivalent. Results are rebuilt either from four edges or around the centre; only
 * offsetBy() carries the size over with its sign.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

CGRect between(CGFloat minX, CGFloat minY, CGFloat maxX, CGFloat maxY) {
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

bool CGRect::contains(CGPoint point) const {
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool CGRect::contains(const CGRect& other) const {
    // Shared edges count as inside, so a rectangle contains itself.
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY();
}

bool CGRect::intersects(const CGRect& other) const {
    return !intersection(other).isEmpty();
}

CGRect CGRect::intersection(const CGRect& other) const {
    const CGRect common = between(std::max(minX(), other.minX()), std::max(minY(), other.minY()),
                                  std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Tests the raw size, because CGRect::isEmpty() ignores the sign. Spans 0 to 10 and 20 to 30
    // give a width of 10 - 20 = -10, which must count as empty. Rectangles that only touch give 0
    // and don't intersect either.
    return common.size.isEmpty() ? CGRect{} : common;
}

CGRect CGRect::union_(const CGRect& other) const {
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    // Too large an inset shrinks to the centre: a width of 10 inset by 7 becomes 0. Negative
    // distances enlarge.
    return centered({std::max(0.0, width() - 2 * dx), std::max(0.0, height() - 2 * dy)});
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const {
    return {origin + CGPoint{dx, dy}, size};
}

CGRect CGRect::integral() const {
    return between(std::floor(minX()), std::floor(minY()), std::ceil(maxX()), std::ceil(maxY()));
}

CGRect CGRect::centered(CGSize inner) const {
    return {{midX() - inner.width / 2, midY() - inner.height / 2}, inner};
}

CGRect CGRect::aspectFit(CGSize content) const {
    // The tighter side decides: 100 by 50 in 200 by 200 scales by min(2, 4) = 2. Empty content
    // gives an empty rectangle at the centre and no division by zero.
    const CGFloat scale = content.isEmpty() ? 0 : std::min(width() / content.width, height() / content.height);
    return centered({content.width * scale, content.height * scale});
}

} // namespace orvane

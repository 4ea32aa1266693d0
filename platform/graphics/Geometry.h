#pragma once

namespace orvane {

/// A measure in points.
using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    bool operator==(const CGPoint&) const = default;
    CGPoint operator+(CGPoint other) const { return {x + other.x, y + other.y}; }
    CGPoint operator-(CGPoint other) const { return {x - other.x, y - other.y}; }
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    bool operator==(const CGSize&) const = default;
    /// A size with a side that isn't a number is empty too.
    bool isEmpty() const { return !(width > 0 && height > 0); } // NOLINT(readability-simplify-boolean-expr): NaN
};

/// A rectangle. `CGRect{x, y, width, height}` works as well as `CGRect{origin, size}`.
///
/// The accessors treat a negative size as extending the other way from the origin.
struct CGRect {
    CGPoint origin;
    CGSize size;

    bool operator==(const CGRect&) const = default;

    CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    CGFloat minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    CGFloat minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat midY() const { return origin.y + size.height / 2; }
    CGFloat maxX() const { return minX() + width(); }
    CGFloat maxY() const { return minY() + height(); }
    CGPoint center() const { return {midX(), midY()}; }
    bool isEmpty() const { return !(width() > 0 && height() > 0); } // NOLINT(readability-simplify-boolean-expr): NaN

    /// The minimum edges belong to the rectangle, the maximum edges don't.
    bool contains(CGPoint point) const;
    bool contains(const CGRect& other) const;
    bool intersects(const CGRect& other) const;
    CGRect intersection(const CGRect& other) const;
    /// Empty rectangles add nothing.
    CGRect union_(const CGRect& other) const;
    /// Never smaller than nothing.
    CGRect insetBy(CGFloat dx, CGFloat dy) const;
    CGRect offsetBy(CGFloat dx, CGFloat dy) const;
    /// The smallest rectangle of whole numbers that holds this one.
    CGRect integral() const;
    /// A rectangle of `inner` size with the same centre.
    CGRect centered(CGSize inner) const;
    /// The largest rectangle with the proportions of `content` that fits, centred.
    CGRect aspectFit(CGSize content) const;
};

/// Inward distances from the four edges. Left and right stay so under a right-to-left layout.
struct NSEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    bool operator==(const NSEdgeInsets&) const = default;
};

} // namespace orvane

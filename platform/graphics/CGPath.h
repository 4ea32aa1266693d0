#pragma once

#include "platform/graphics/CGAffineTransform.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace orvane {

enum class CGPathFillRule { winding, evenOdd };

/// A radius for each corner of a rectangle.
struct CornerRadii {
    CGFloat minXMinY = 0, maxXMinY = 0, maxXMaxY = 0, minXMaxY = 0;

    static CornerRadii uniform(CGFloat radius) { return {radius, radius, radius, radius}; }
    bool operator==(const CornerRadii&) const = default;
};

/// An outline of straight lines and cubic curves, in any number of subpaths. A value.
class CGPath {
public:
    struct Element {
        enum class Kind { move, line, curve, close };

        Kind kind{};
        CGPoint point;
        CGPoint control1, control2;

        bool operator==(const Element&) const = default;
    };

    CGPath() = default;
    explicit CGPath(std::vector<Element> elements) : elements_(std::move(elements)) {}
    CGPath(const CGPath& other);
    CGPath(CGPath&& other) noexcept;
    CGPath& operator=(const CGPath& other);
    CGPath& operator=(CGPath&& other) noexcept;
    ~CGPath();
    static CGPath rect(const CGRect& rect);
    static CGPath ellipse(const CGRect& rect);
    /// A radius is at most half the shorter side.
    static CGPath roundedRect(const CGRect& rect, CornerRadii radii);
    static CGPath roundedRect(const CGRect& rect, CGFloat radius);

    void move(CGPoint to);
    void addLine(CGPoint to);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    /// Angles are in radians from the x axis. Clockwise is towards smaller angles, as it looks where y is up.
    /// An open subpath is joined to the start of the arc by a line.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void addPath(const CGPath& other);
    void closeSubpath();

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    /// Without the control points.
    CGRect boundingBox() const;
    CGPath applying(const CGAffineTransform& transform) const;
    /// The stretch between two fractions of the length.
    CGPath trimmed(CGFloat from, CGFloat to) const;
    /// The same subpaths in straight lines only, none further than `tolerance` from the curve it stands for.
    CGPath flattened(CGFloat tolerance) const;

    bool operator==(const CGPath& other) const { return elements_ == other.elements_; }

    struct Converted;
    /// The path as the rest of the platform layer draws it, with the bounds of its control points. Made when first
    /// asked for, and shared with the copies until they change.
    const Converted& converted() const;

private:
    bool hasOpenSubpath() const;
    /// For a change: what was made from the old elements no longer holds.
    std::vector<Element>& changedElements();
    struct Shared;
    /// Made on the first copy or conversion, so that copies made before the conversion share it too.
    Shared& shared() const;

    std::vector<Element> elements_;
    /// Atomic, since copies of one path may be drawn on several threads at once.
    mutable std::atomic<std::shared_ptr<Shared>> shared_;
};

} // namespace orvane

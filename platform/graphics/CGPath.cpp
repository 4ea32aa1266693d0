/*
 * Keeps an outline as a list of elements and derives the rest from it: the shape factories go
 * through the same appending methods that callers use, and arcs are turned into cubic curves on
 * the way in. What Qt needs for drawing and measuring is made lazily, in a block that copies
 * share. The appending methods reach the list through changedElements(), which lets go of that
 * block first, so a cached result does not outlive the elements it was made from. Filling the
 * block is guarded for concurrent readers, but the list itself is not guarded, so a path must not
 * change while another thread uses the same object.
 */
#include "platform/graphics/CGPath.h"

#include "platform/graphics/private/QtConversions.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace orvane {
namespace {

using Kind = CGPath::Element::Kind;
using std::numbers::pi;

/// The distance of `point` from the line through `from` and `to`, or from `from` where they meet.
CGFloat distanceFromLine(CGPoint point, CGPoint from, CGPoint to) {
    const CGPoint along = to - from, off = point - from;
    const CGFloat length = std::hypot(along.x, along.y);
    // The cross product is the area over the chord, so dividing by the length leaves the height.
    // From (0, 0) to (4, 0), the point (1, 3) gives 12 / 4 = 3. A curve that ends where it starts
    // has no chord direction, and dividing would fail there.
    return length > 0 ? std::abs(along.x * off.y - along.y * off.x) / length : std::hypot(off.x, off.y);
}

CGPoint midpoint(CGPoint a, CGPoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

/// Appends lines that keep within `tolerance` of a cubic curve, halving it until it is that flat. A curve strays from
/// its chord by at most three quarters of its control points' distance from it.
void addFlattenedCurve(std::vector<CGPath::Element>& elements, std::array<CGPoint, 4> curve, CGFloat tolerance) {
    // Bounds the work when the tolerance is zero or tiny: ten halvings give at most 1024 lines for
    // a curve.
    constexpr int deepest = 10;
    std::vector<std::pair<std::array<CGPoint, 4>, int>> pending{{curve, 0}};
    while (!pending.empty()) {
        // A copy, since pop_back() destroys the entry that is being read.
        const auto [points, depth] = pending.back();
        pending.pop_back();
        const auto& [start, control1, control2, end] = points;
        const CGFloat stray =
            0.75 * std::max(distanceFromLine(control1, start, end), distanceFromLine(control2, start, end));
        // Written as a negation so that a stray that isn't a number ends the halving too. With
        // control points 4 from the chord the stray is 3, so a tolerance of 3 takes the chord as
        // it is.
        if (!(stray > tolerance) || depth == deepest) {
            elements.push_back({Kind::line, end});
            continue;
        }
        // De Casteljau's construction at the halfway parameter: both halves together trace exactly
        // the same curve and meet at `middle`.
        const CGPoint a = midpoint(start, control1), b = midpoint(control1, control2), c = midpoint(control2, end);
        const CGPoint ab = midpoint(a, b), bc = midpoint(b, c), middle = midpoint(ab, bc);
        pending.push_back({{middle, bc, c, end}, depth + 1}); // The second half comes out last.
        pending.push_back({{start, a, ab, middle}, depth + 1});
    }
}

} // namespace

CGPath CGPath::rect(const CGRect& rect) {
    return roundedRect(rect, 0);
}

CGPath CGPath::ellipse(const CGRect& rect) {
    CGPath circle;
    // A unit circle about the origin, which the transform below stretches by half of each side and
    // moves to the centre.
    circle.addArc({}, 1, 0, 2 * pi, false);
    circle.closeSubpath();
    return circle.applying({rect.width() / 2, 0, 0, rect.height() / 2, rect.midX(), rect.midY()});
}

CGPath CGPath::roundedRect(const CGRect& rect, CGFloat radius) {
    return roundedRect(rect, CornerRadii::uniform(radius));
}

CGPath CGPath::roundedRect(const CGRect& rect, CornerRadii radii) {
    CGPath path;
    const auto addCorner = [&](CGFloat wanted, CGFloat xSide, CGFloat ySide, CGFloat startAngle) {
        // Limits the radius to half the shorter side, so neighbouring corners can't overlap: in a
        // 100 by 40 rectangle a wanted 30 becomes 20. A negative radius, or one that isn't a
        // number, becomes 0.
        const CGFloat radius = std::fmin(std::fmax(wanted, 0), std::min(rect.width(), rect.height()) / 2);
        const CGPoint center{xSide < 0 ? rect.minX() + radius : rect.maxX() - radius,
                             ySide < 0 ? rect.minY() + radius : rect.maxY() - radius};
        // With no radius, `center` is the corner itself. The first corner starts the path, and the
        // sides come from the lines that join each later corner to the one before.
        if (radius > 0)
            path.addArc(center, radius, startAngle, startAngle + pi / 2, false);
        else
            path.addLine(center);
    };
    // The corners follow increasing angles, so each arc ends on the side where the next begins.
    // The first runs from the left edge, at pi, to the minY edge.
    addCorner(radii.minXMinY, -1, -1, pi);
    addCorner(radii.maxXMinY, 1, -1, -pi / 2);
    addCorner(radii.maxXMaxY, 1, 1, 0);
    addCorner(radii.minXMaxY, -1, 1, pi / 2);
    path.closeSubpath();
    return path;
}

bool CGPath::hasOpenSubpath() const {
    // False right after a close as well, which makes a following arc start with a move and a
    // second close do nothing.
    return !elements_.empty() && elements_.back().kind != Kind::close;
}

void CGPath::move(CGPoint to) {
    changedElements().push_back({Kind::move, to});
}

void CGPath::addLine(CGPoint to) {
    // The first point of an empty path becomes a move, so the list never begins with a line drawn
    // this way.
    changedElements().push_back({isEmpty() ? Kind::move : Kind::line, to});
}

void CGPath::addCurve(CGPoint to, CGPoint control1, CGPoint control2) {
    // A curve needs a starting point. In an empty path it starts at its own first control point.
    if (isEmpty())
        move(control1);
    changedElements().push_back({Kind::curve, to, control1, control2});
}

void CGPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    CGFloat sweep = clockwise ? startAngle - endAngle : endAngle - startAngle;
    if (!std::isfinite(sweep))
        return;
    // A full turn or more is drawn as one turn. Otherwise a negative sweep goes the long way
    // round: clockwise from 0 to pi / 2 gives -pi / 2, which becomes 3 pi / 2.
    if (std::abs(sweep) >= 2 * pi)
        sweep = 2 * pi;
    else if (sweep < 0)
        sweep += 2 * pi;

    // One curve for each quarter turn or part of it. The small allowance keeps a rounding error
    // from adding a sliver: a sweep just over pi / 2 still takes one piece.
    const int pieces = static_cast<int>(std::ceil(sweep / (pi / 2) - 1e-9));
    // An arc without sweep has no pieces, so the divisor is held at 1. Only its starting point is
    // then added.
    const CGFloat step = (clockwise ? -sweep : sweep) / std::max(pieces, 1);
    // The handle length, as a share of the radius, that makes a cubic curve follow an arc: about
    // 0.552 for a quarter turn. It is negative for a clockwise step, which turns the handles round
    // as well.
    const CGFloat handle = 4.0 / 3 * std::tan(step / 4);
    const auto pointAt = [&](CGFloat angle, CGFloat alongTangent) {
        return center + CGPoint{radius * (std::cos(angle) - alongTangent * std::sin(angle)),
                                radius * (std::sin(angle) + alongTangent * std::cos(angle))};
    };
    changedElements().push_back({hasOpenSubpath() ? Kind::line : Kind::move, pointAt(startAngle, 0)});
    for (int piece = 0; piece < pieces; ++piece) {
        const CGFloat from = startAngle + piece * step, to = from + step;
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the first handle leaves the start of the piece
        addCurve(pointAt(to, 0), pointAt(from, handle), pointAt(to, -handle));
    }
}

void CGPath::addPath(const CGPath& other) {
    // Copied first, so that a path can be added to itself: inserting a vector's own range into it
    // is not allowed.
    const auto added = other.elements_;
    changedElements().insert(elements_.end(), added.begin(), added.end());
}

void CGPath::closeSubpath() {
    if (hasOpenSubpath())
        changedElements().push_back({Kind::close});
}

CGPath CGPath::flattened(CGFloat tolerance) const {
    CGPath flat;
    // Written to directly, without changedElements(), because nothing has been made from the new
    // path yet.
    flat.elements_.reserve(elements_.size());
    CGPoint current, subpathStart;
    for (const Element& element : elements_) {
        if (element.kind == Kind::curve) {
            addFlattenedCurve(flat.elements_, {current, element.control1, element.control2, element.point}, tolerance);
        } else {
            flat.elements_.push_back(element);
            if (element.kind == Kind::move)
                subpathStart = element.point;
        }
        // After a close the pen is back at the start of the subpath, and a curve that follows
        // begins there.
        current = element.kind == Kind::close ? subpathStart : element.point;
    }
    return flat;
}

// What copies have in common. The two flags are separate, so drawing a path does not pay for
// measuring it. Any holder may fill the block, since all holders have equal elements.
struct CGPath::Shared {
    std::once_flag made, measured;
    Converted converted;
    CGRect bounds;
};

CGPath::CGPath(const CGPath& other) : elements_(other.elements_) {
    // Makes the block in the source if it has none, so that whichever copy is converted first does
    // the work for both.
    other.shared();
    shared_ = other.shared_.load();
}

CGPath::CGPath(CGPath&& other) noexcept
    : elements_(std::move(other.elements_)), shared_(other.shared_.exchange(nullptr)) {}

CGPath& CGPath::operator=(const CGPath& other) {
    if (this != &other) {
        elements_ = other.elements_;
        other.shared();
        shared_ = other.shared_.load();
    }
    return *this;
}

CGPath& CGPath::operator=(CGPath&& other) noexcept {
    if (this != &other) {
        elements_ = std::move(other.elements_);
        shared_ = other.shared_.exchange(nullptr);
    }
    return *this;
}

CGPath::~CGPath() = default;

std::vector<CGPath::Element>& CGPath::changedElements() {
    // Only this path lets go; copies keep the block and what it holds. The check spares a store
    // for each element while a path is being built.
    if (shared_.load())
        shared_.store({});
    return elements_;
}

CGPath::Shared& CGPath::shared() const {
    std::shared_ptr<Shared> current = shared_.load();
    if (!current) {
        // The reference returned below stays valid because `shared_` holds the block too, until
        // this path is changed, assigned to or destroyed.
        auto made = std::make_shared<Shared>();
        // Another thread may have made one meanwhile; then that one is kept.
        current = shared_.compare_exchange_strong(current, made) ? made : current;
    }
    return *current;
}

const CGPath::Converted& CGPath::converted() const {
    Shared& shared = this->shared();
    std::call_once(shared.made, [&] {
        shared.converted.path = toQt(elements_);
        shared.converted.controlBounds = fromQt(shared.converted.path.controlPointRect());
    });
    return shared.converted;
}

CGRect CGPath::boundingBox() const {
    Shared& shared = this->shared();
    // Solving each curve for its turning points costs more than drawing needs, so it waits for a caller that asks.
    // Qt keeps what it measures in the path, which other threads may be drawing, so it measures a path of its own.
    std::call_once(shared.measured, [&] { shared.bounds = fromQt(toQt(elements_).boundingRect()); });
    return shared.bounds;
}

CGPath CGPath::applying(const CGAffineTransform& transform) const {
    CGPath mapped = *this;
    // The copy still shares the source's block, and changedElements() parts them before the first
    // point moves. Control points are mapped like the others, since an affine map of a cubic curve
    // is the curve of its mapped points.
    for (Element& element : mapped.changedElements()) {
        if (element.kind != Kind::close)
            element.point = transform.apply(element.point);
        if (element.kind == Kind::curve) {
            element.control1 = transform.apply(element.control1);
            element.control2 = transform.apply(element.control2);
        }
    }
    return mapped;
}

CGPath CGPath::trimmed(CGFloat from, CGFloat to) const {
    // The whole path keeps its curves and closes. Any shorter stretch comes back as open lines.
    if (from <= 0 && to >= 1)
        return *this;

    constexpr CGFloat fineness = 8; // Curves are flattened at this scale, so that they stay smooth when enlarged.
    const auto polygons = converted().path.toSubpathPolygons(QTransform::fromScale(fineness, fineness));
    std::vector<std::pair<QLineF, bool>> segments; // With whether each starts a subpath.
    CGFloat length = 0;
    for (const QPolygonF& polygon : polygons) {
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            segments.emplace_back(QLineF(polygon[i - 1] / fineness, polygon[i] / fineness), i == 1);
            length += segments.back().first.length();
        }
    }

    CGPath stretch;
    CGFloat passed = 0;
    for (const auto& [segment, startsSubpath] : segments) {
        // The wanted range measured from the start of this segment. For two lines of 100 and
        // fractions 0.25 to 0.75, the first gives 50 to 100 and the second, with 100 passed, 0 to
        // 50.
        const CGFloat start = std::max(0.0, from * length - passed);
        const CGFloat end = std::min(segment.length(), to * length - passed);
        passed += segment.length();
        // Leaves out segments outside the range, and those without length, which would divide by
        // zero below.
        if (!(start < end))
            continue;
        if (startsSubpath || stretch.isEmpty())
            stretch.move(fromQt(segment.pointAt(start / segment.length())));
        stretch.addLine(fromQt(segment.pointAt(end / segment.length())));
    }
    return stretch;
}

} // namespace orvane

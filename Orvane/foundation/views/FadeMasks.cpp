/*
 * Fades the edges of a view by giving its layer a mask of gradients: the view shows where the mask
 * is opaque and vanishes where it is clear. The public functions translate top, bottom, left and
 * right into the low and high end of an axis, and setFadeMask then works the same way for both
 * axes. It lays up to three gradient layers end to end: the low fade, an opaque middle and the
 * high fade. The single-layer variant at the end puts both fades into one gradient.
 */
#include "Orvane/foundation/views/FadeMasks.h"

#include "platform/layers/CAGradientLayer.h"

namespace orvane {
namespace {

constexpr AutoresizingMask sizable{Autoresizing::width, Autoresizing::height};

/// The direction in which a mask fades, from the low coordinates to the high ones.
struct Axis {
    bool isVertical{};
    CGPoint startPoint, endPoint;
    /// What keeps a strip of fixed length at its edge.
    AutoresizingMask atLowEdge, atHighEdge;

    CGFloat length(const CGRect& bounds) const { return isVertical ? bounds.size.height : bounds.size.width; }

    // Cuts a strip across the axis, as wide as the bounds in the other direction. `offset` counts
    // from the low edge of the bounds, whose origin need not be zero.
    CGRect slice(const CGRect& bounds, CGFloat offset, CGFloat length) const {
        const auto [x, y] = bounds.origin;
        return isVertical ? CGRect{x, y + offset, bounds.size.width, length}
                          : CGRect{x + offset, y, length, bounds.size.height};
    }
};

// A flexible minimum margin takes up growth on the low side, which holds a high strip at its edge.
// A low strip has no flexible margin.
constexpr Axis vertical{
    true, {0.5, 0}, {0.5, 1}, {Autoresizing::width}, {Autoresizing::width, Autoresizing::minYMargin}};
constexpr Axis horizontal{
    false, {0, 0.5}, {1, 0.5}, {Autoresizing::height}, {Autoresizing::height, Autoresizing::minXMargin}};

Ref<CAGradientLayer> makeGradient(const Axis& axis, const CGRect& frame, const CGGradient& gradient,
                                  AutoresizingMask autoresizing = sizable) {
    auto layer = make<CAGradientLayer>();
    layer->setFrame(frame);
    layer->setColors(gradient.colors);
    layer->setLocations(gradient.locations);
    layer->setStartPoint(axis.startPoint);
    layer->setEndPoint(axis.endPoint);
    layer->setAutoresizingMask(autoresizing);
    return layer;
}

bool isRatio(const ORVEdgeMaskType& edge) {
    return edge.unit == ORVEdgeMaskType::Unit::ratio;
}

void setFadeMask(NSView& view, const Axis& axis, std::optional<ORVEdgeMaskType> low,
                 std::optional<ORVEdgeMaskType> high) {
    if (!low && !high)
        return view.layer()->setMask(nullptr);

    const CGRect bounds = view.bounds();
    const CGFloat length = axis.length(bounds);
    // The strip for a ratio covers half the view, and fades over the outer part of that.
    const auto stripLength = [&](const auto& edge) { return !edge ? 0 : isRatio(*edge) ? length / 2 : edge->value; };
    // An absent edge gets length 0, so the middle reaches to that end of the view.
    const CGFloat lowLength = stripLength(low), highLength = stripLength(high);
    const NSColor white = NSColor::white(), clear = NSColor::clear();

    const auto mask = make<CALayer>();
    mask->setAutoresizingMask(sizable);
    if (low) {
        const CGRect frame = axis.slice(bounds, 0, lowLength);
        // A ratio of 0.2 in a length of 300 has a strip of 150 that turns opaque at 2 * 0.2 = 0.4
        // of it, which is 60 points or 0.2 of the whole. A ratio above 0.5 would put that stop
        // beyond 1.
        mask->addSublayer(isRatio(*low) ? makeGradient(axis, frame, {{clear, white, white}, {0, 2 * low->value, 1}})
                                        : makeGradient(axis, frame, {{clear, white}, {}}, axis.atLowEdge));
    }
    if (high) {
        const CGRect frame = axis.slice(bounds, length - highLength, highLength);
        mask->addSublayer(isRatio(*high)
                              ? makeGradient(axis, frame, {{white, white, clear}, {0, 1 - 2 * high->value, 1}})
                              : makeGradient(axis, frame, {{white, clear}, {}}, axis.atHighEdge));
    }
    // Fixed fades of 20 and 30 in a length of 300 leave 250. Fades of 80 and 80 in a length of 100
    // would leave -60, which becomes 0. Two ratios fill the view and leave 0 too.
    const CGFloat between = std::max(0.0, length - lowLength - highLength);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the middle starts after the low fade and spans the rest
    mask->addSublayer(makeGradient(axis, axis.slice(bounds, lowLength, between), {{white, white}, {}}));
    view.layer()->setMask(mask);
}

} // namespace

void setFadeMaskVertical(NSView& view, std::optional<ORVEdgeMaskType> top, std::optional<ORVEdgeMaskType> bottom) {
    // In a flipped view y grows downwards and the top is the low edge; otherwise the bottom is.
    if (view.isFlipped())
        setFadeMask(view, vertical, top, bottom);
    else
        setFadeMask(view, vertical, bottom, top);
}

void setFadeMaskHorizontal(NSView& view, std::optional<ORVEdgeMaskType> left, std::optional<ORVEdgeMaskType> right) {
    setFadeMask(view, horizontal, left, right);
}

void addHorizontalFadeMask(NSView& view, CGFloat leading, CGFloat trailing) {
    const NSColor white = NSColor::white(), clear = NSColor::clear();
    // Shares of 0.1 and 0.25 in a width of 200 fade from 0 to 20 and from 150 to 200. Their sum
    // must not exceed 1, as the stops have to ascend.
    view.layer()->setMask(
        makeGradient(horizontal, view.bounds(), {{clear, white, white, clear}, {0, leading, 1 - trailing, 1}}));
}

} // namespace orvane

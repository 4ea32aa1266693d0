#include "Orvane/scanning/animations/RVOCirclesView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {
namespace {

/// Whether a colour can go into a gradient.
bool isPaintable(const NSColor& color) {
    const auto [red, green, blue, alpha] = color.resolved();
    return std::isfinite(red) && std::isfinite(green) && std::isfinite(blue) && std::isfinite(alpha);
}

/// The area between two circles about `center`: the inner one runs the other way, which leaves it out.
CGPath annulus(CGPoint center, CGFloat inner, CGFloat outer) {
    constexpr CGFloat turn = 2 * std::numbers::pi;
    CGPath path;
    path.move({center.x + outer, center.y});
    path.addArc(center, outer, 0, turn, false);
    path.closeSubpath();
    if (inner > 0) {
        path.move({center.x + inner, center.y});
        path.addArc(center, inner, turn, 0, true);
        path.closeSubpath();
    }
    return path;
}

/// From `inner` at the start radius to `outer` at the end one, and nothing beyond either.
void drawRing(CGContext& context, CGPoint center, CGFloat startRadius, CGFloat endRadius, const NSColor& inner,
              const NSColor& outer) {
    if (endRadius <= startRadius || !isPaintable(inner) || !isPaintable(outer))
        return;
    const CGGradient gradient{{inner, outer}, {startRadius / endRadius, 1}};
    context.fillRadialGradient(annulus(center, startRadius, endRadius), gradient, center, {endRadius, endRadius});
}

void drawCircle(CGContext& context, CGPoint center, const RVOCirclesViewCircleSettings& circle) {
    const CGFloat r = circle.radius;
    if (!(r >= 0))
        return; // Nothing to draw for a negative radius, nor for one that is not a number.
    const CGContext::SavedState saved(context);
    context.setAlpha(circle.opacity);
    context.stroke(CGPath::ellipse({center.x - r, center.y - r, 2 * r, 2 * r}), circle.borderColor, {.width = 1.0});

    const bool isTooThin = r - r * circle.gradientInOffset < circle.gradientMinimalWidth;
    // A circle narrower than the ring's least width gets a ring from its middle.
    const CGFloat start = std::max(isTooThin ? r - circle.gradientMinimalWidth : r * circle.gradientInOffset, 0.0);
    drawRing(context, center, start, r, circle.gradientInColor, circle.gradientOutColor);
    drawRing(context, center, r, r + circle.shadowWidth, circle.shadowColor, circle.shadowColor);
}

} // namespace

RVOCirclesView::RVOCirclesView(const CGRect& frame) : NSView(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

void RVOCirclesView::setCircles(std::vector<Ref<RVOCirclesViewCircleSettings>> circles) {
    std::ranges::stable_sort(circles, std::ranges::greater{}, [](const auto& circle) { return circle->radius; });
    circles_ = std::move(circles);
}

void RVOCirclesView::draw(CGContext& context) {
    const CGPoint center{frame().width() * 0.5, frame().height() * 0.5};
    for (const auto& circle : circles_)
        drawCircle(context, center, *circle);
}

} // namespace orvane

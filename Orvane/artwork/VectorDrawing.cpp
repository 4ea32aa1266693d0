/*
 * Turns layers of path text into paths and paints them into the current graphics context. For each
 * layer, the figures are parsed, moved to their origins, stretched from the grid to the target
 * rectangle and joined into one path, which is then stroked or filled in the colour that the paint
 * names. Layers are painted in order, so later ones lie over earlier ones.
 */
#include "Orvane/artwork/VectorDrawing.h"

#include "Orvane/artwork/PathText.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

using Stroke = VectorDrawing::Stroke;
using Fill = VectorDrawing::Fill;

std::size_t colorPosition(const VectorDrawing::Layer& layer) {
    return std::visit([](const auto& paint) { return paint.color; }, layer.paint);
}

void strokePath(CGContext& context, const Stroke& stroke, const NSColor& color, CGFloat scale) {
    context.setStrokeColor(color);
    context.setLineWidth(stroke.width * scale);
    if (stroke.cap)
        context.setLineCap(*stroke.cap);
    if (stroke.join)
        context.setLineJoin(*stroke.join);
    if (stroke.miterLimit)
        context.setMiterLimit(*stroke.miterLimit);
    // The dash, like the cap, join and alpha, carries over to the next layer, as nothing here
    // restores the state. A solid stroke after a dashed one must therefore ask for solid.
    if (stroke.pattern == Stroke::Pattern::dashed)
        context.setLineDash(0, {2, 6});
    if (stroke.pattern == Stroke::Pattern::solid)
        context.setLineDash(0, {});
    if (stroke.alpha)
        context.setAlpha(*stroke.alpha);
    context.strokePath();
}

void fillPath(CGContext& context, const Fill& fill, const NSColor& color) {
    context.setFillColor(color);
    if (fill.alpha)
        context.setAlpha(*fill.alpha);
    context.fillPath(fill.rule);
}

/// Points are fractions of five decimals, whichever grid they were written on.
CGFloat fraction(CGFloat coordinate, CGFloat extent) {
    // On a grid 264 wide, 100 becomes 0.378787..., rounded to 0.37879. The extent must not be
    // zero.
    return std::round(coordinate / extent * 1e5) / 1e5;
}

} // namespace

CGPath VectorDrawing::path(const Layer& layer, const CGRect& rect) const {
    std::vector<CGPath::Element> elements;
    for (const Figure& figure : layer.figures) {
        const auto place = [&](CGPoint point) -> CGPoint {
            // The origin is added before the rounding, so a point is rounded once and not in two
            // parts.
            return {rect.origin.x + rect.width() * fraction(figure.origin.x + point.x, grid.width),
                    rect.origin.y + rect.height() * fraction(figure.origin.y + point.y, grid.height)};
        };
        const CGPath shape = parsePathText(figure.path);
        for (CGPath::Element element : shape.elements()) {
            // A close element has no point of its own to place.
            if (element.kind != CGPath::Element::Kind::close)
                element.point = place(element.point);
            if (element.kind == CGPath::Element::Kind::curve) {
                element.control1 = place(element.control1);
                element.control2 = place(element.control2);
            }
            elements.push_back(element);
        }
    }
    return CGPath(std::move(elements));
}

bool VectorDrawing::operator()(const CGRect& rect, const BRXVectorImage::Colors& colors, CGFloat scale) const {
    if (layers.empty())
        return true;
    CGContext* context = NSGraphicsContext::currentContext();
    // All layers are checked before the first is painted, so a failure can't leave half a picture.
    if (!context ||
        std::ranges::any_of(layers, [&](const Layer& layer) { return colorPosition(layer) >= colors.size(); }))
        return false;

    for (const Layer& layer : layers) {
        context->addPath(path(layer, rect));
        const NSColor& color = colors[colorPosition(layer)];
        if (const auto* stroke = std::get_if<Stroke>(&layer.paint))
            strokePath(*context, *stroke, color, scale);
        else
            fillPath(*context, std::get<Fill>(layer.paint), color);
    }
    return true;
}

} // namespace orvane

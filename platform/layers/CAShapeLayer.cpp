/*
 * Adds a path with its fill and stroke to what a layer can animate and paint. Names it doesn't
 * know go on to CALayer, and the presentation copy takes the whole shape along, so animated values
 * reach painting without touching the original.
 */
#include "platform/layers/CAShapeLayer.h"

#include "platform/graphics/private/QtConversions.h"

namespace orvane {

CALayer::Property CAShapeLayer::property(std::string_view keyPath) {
    if (keyPath == "path")
        return &shape_.path;
    if (keyPath == "fillColor")
        return &shape_.fillColor;
    if (keyPath == "strokeColor")
        return &shape_.strokeColor;
    if (keyPath == "strokeStart")
        return &shape_.strokeStart;
    if (keyPath == "strokeEnd")
        return &shape_.strokeEnd;
    if (keyPath == "lineWidth")
        return &shape_.line.width;
    if (keyPath == "lineDashPhase")
        return &shape_.line.dashPhase;
    return CALayer::property(keyPath);
}

Ref<CALayer> CAShapeLayer::copyForPresentation() const {
    const auto copy = make<CAShapeLayer>();
    copy->shape_ = shape_;
    return copy;
}

void CAShapeLayer::paintContent(CGContext& context) const {
    if (shape_.fillColor.alphaComponent() > 0)
        context.fill(shape_.path, shape_.fillColor, shape_.fillRule);
    // Only the stroke is trimmed; the fill always covers the whole path.
    if (shape_.strokeColor.alphaComponent() > 0)
        context.stroke(shape_.path.trimmed(shape_.strokeStart, shape_.strokeEnd), shape_.strokeColor, shape_.line);
}

CGRect CAShapeLayer::contentExtent() const {
    const auto& line = shape_.line;
    // A miter's tip reaches up to half the limit times the width: 10 for width 2 and limit 10.
    // Otherwise a full width is allowed, which also covers the corners of square caps.
    const CGFloat reach = line.width * (line.join == CGLineJoin::miter ? line.miterLimit / 2 : 1);
    // The control points hold the curves, and their bounds cost a glance at each point rather than solving each curve
    // for its turning points.
    return shape_.path.isEmpty() ? CGRect{} : shape_.path.converted().controlBounds.insetBy(-reach, -reach);
}

} // namespace orvane

/*
 * Paints a gradient in the layer's outline, working in unit coordinates so that start and end
 * points hold for any size. Key paths give out pointers into this object's own fill, and unknown
 * ones fall to the base class.
 */
#include "platform/layers/CAGradientLayer.h"

#include <cmath>

namespace orvane {

CALayer::Property CAGradientLayer::property(std::string_view keyPath) {
    if (keyPath == "colors")
        return &fill_.gradient.colors;
    if (keyPath == "locations")
        return &fill_.gradient.locations;
    if (keyPath == "startPoint")
        return &fill_.startPoint;
    if (keyPath == "endPoint")
        return &fill_.endPoint;
    return CALayer::property(keyPath);
}

Ref<CALayer> CAGradientLayer::copyForPresentation() const {
    const auto copy = make<CAGradientLayer>();
    copy->fill_ = fill_;
    return copy;
}

void CAGradientLayer::paintContent(CGContext& context) const {
    const CGRect area = context.alignedToPixels(bounds());
    if (area.isEmpty())
        return;
    // The gradient is laid out in the unit square and stretched with it.
    const CGAffineTransform fromUnitSquare{area.width(), 0, 0, area.height(), area.minX(), area.minY()};
    // The outline is shrunk first because the context then stretches it back: in a 200 by 100
    // area, x 200 becomes 1. An empty area has returned above, since its transform has no inverse.
    const CGPath shape = outline(area).applying(fromUnitSquare.inverted());
    context.concatenate(fromUnitSquare);
    const CGPoint reach = fill_.endPoint - fill_.startPoint;
    if (fill_.type == CAGradientLayerType::radial)
        context.fillRadialGradient(shape, fill_.gradient, fill_.startPoint, {std::abs(reach.x), std::abs(reach.y)});
    else
        context.fillLinearGradient(shape, fill_.gradient, fill_.startPoint, fill_.endPoint);
}

} // namespace orvane

/*
 * Writes linear and radial gradients to a gradient layer through one shared function, which sets
 * each property it handles anew, so a layer can be reused for another gradient.
 */
#include "host/BrenvaUIKit/settings/BRXGradient.h"

namespace orvane {
namespace {

void fill(CAGradientLayer& layer, CAGradientLayerType type, const BRXGradient& gradient, CGPoint start, CGPoint end,
          CGFloat opacity) {
    layer.setType(type);
    layer.setColors(gradient.colors);
    layer.setLocations(gradient.locations);
    layer.setStartPoint(start);
    layer.setEndPoint(end);
    layer.setOpacity(opacity);
}

} // namespace

void BRXLinearGradientSettings::applyTo(CAGradientLayer& layer) const {
    fill(layer, CAGradientLayerType::axial, gradient, startPoint, endPoint, opacity);
}

void BRXRadialGradientSettings::applyTo(CAGradientLayer& layer) const {
    // A radial layer takes a corner of its ellipse as end point: centre (0.5, 0.5) and radius
    // (0.5, 0.5) give (1, 1).
    fill(layer, CAGradientLayerType::radial, gradient, center, center + CGPoint{radius.width, radius.height}, opacity);
}

} // namespace orvane

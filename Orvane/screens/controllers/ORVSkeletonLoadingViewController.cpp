/*
 * Adds and removes a repeating opacity animation on a layer, with one shared key linking the two
 * calls.
 */
#include "Orvane/screens/controllers/ORVSkeletonLoadingViewController.h"

#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "platform/layers/animation/CABasicAnimation.h"

namespace orvane {

void skeletons::startFlashing(CALayer& layer) {
    CABasicAnimation flash("opacity", 1.0, 0.2);
    flash.timingFunction = timingFunctions::easeInOut();
    flash.duration = 1.0;
    flash.repeatCount = 100;
    // Reversing makes each 1 s pass last 2 s, so a hundred of them end after 200 s, and the layer
    // then shows at its own opacity.
    flash.autoreverses = true;
    layer.add(flash, flashKey);
}

void skeletons::stopFlashing(CALayer& layer) {
    layer.removeAnimation(flashKey);
}

} // namespace orvane

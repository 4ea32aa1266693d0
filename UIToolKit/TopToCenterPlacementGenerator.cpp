/*
 * Pins the view's top to the superview's middle and merely caps its bottom, which leaves the
 * height free.
 */
#include "UIToolKit/TopToCenterPlacementGenerator.h"

namespace orvane {

NSLayoutConstraints TopToCenterPlacementGenerator::constraints(NSView& fromView, NSView& toSuperview) const {
    return {fromView.topAnchor() == toSuperview.centerYAnchor() + offsets_.topOffset,
            fromView.bottomAnchor() <= toSuperview.bottomAnchor() + offsets_.bottomOffset};
}

} // namespace orvane

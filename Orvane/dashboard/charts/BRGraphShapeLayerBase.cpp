/*
 * Asks for a first layout after construction and a redisplay when styles change.
 */
#include "Orvane/dashboard/charts/BRGraphShapeLayerBase.h"

namespace orvane {

void BRGraphShapeLayerBase::didConstruct() {
    BRGraphPresenter::didConstruct();
    setNeedsLayout();
}

void BRGraphShapeLayerBase::styleDidChange() {
    setNeedsDisplay();
}

} // namespace orvane

/*
 * Fills the view with one column layer and takes its intrinsic width from that layer.
 */
#include "Orvane/dashboard/charts/BRSimpleColumnGraphView.h"

#include "host/BrenvaUIKit/views/LayerAutosizing.h"

namespace orvane {

void BRSimpleColumnGraphView::setup() {
    BRGraphViewBase::setup();
    setAutosizable(*graphLayer_);
    graphLayer_->setFrame(bounds());
    layer()->addSublayer(graphLayer_);
}

CGSize BRSimpleColumnGraphView::intrinsicContentSize() const {
    const auto width = graphLayer_->requiredWidth();
    // A negative width is raised to 0. The height is left to the constraints.
    return {width ? std::max(*width, 0.0) : noIntrinsicMetric, noIntrinsicMetric};
}

} // namespace orvane

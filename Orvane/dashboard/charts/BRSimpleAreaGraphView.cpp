/*
 * Fills the view with one area layer and rebuilds its path as soon as a setting that shapes the
 * area changes.
 */
#include "Orvane/dashboard/charts/BRSimpleAreaGraphView.h"

#include "host/BrenvaUIKit/views/LayerAutosizing.h"

namespace orvane {

void BRSimpleAreaGraphView::setup() {
    BRGraphViewBase::setup();
    setAutosizable(*graphLayer_);
    // The layer starts out filling the view, which gives the autosizing the right frame to work
    // from.
    graphLayer_->setFrame(bounds());
    layer()->addSublayer(graphLayer_);
}

void BRSimpleAreaGraphView::setSmoothness(double smoothness) {
    graphLayer_->setSmoothness(smoothness);
    graphLayer_->buildAreaPath();
}

void BRSimpleAreaGraphView::setClosed(bool closed) {
    graphLayer_->setClosed(closed);
    graphLayer_->buildAreaPath();
}

void BRSimpleAreaGraphView::setStartsFromZero(bool startsFromZero) {
    graphLayer_->setStartsFromZero(startsFromZero);
    graphLayer_->buildAreaPath();
}

} // namespace orvane

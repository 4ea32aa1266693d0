/*
 * Drives two layers of one kind as the halves of one chart, with a common range and sample count.
 * The value setters use the `samples_` of the moment they are called, so `setRange` belongs before
 * them.
 */
#include "Orvane/dashboard/charts/BRMirroredGraphView.h"

#include "Orvane/dashboard/charts/BRAreaGraphLayer.h"
#include "Orvane/dashboard/charts/BRColumnGraphLayer.h"

namespace orvane {

template <class Layer>
void BRMirroredGraphView<Layer>::setup() {
    BRGraphViewBase::setup();
    layer()->addSublayer(topLayer_);
    layer()->addSublayer(botLayer_);
    topLayer_->setTransform(CGAffineTransform::scale(-1, 1));
    botLayer_->setTransform(CGAffineTransform::scale(-1, -1));
}

template <class Layer>
void BRMirroredGraphView<Layer>::setTopValues(const std::vector<double>& values) {
    topLayer_->data().setRegularSamples(values, samples_);
}

template <class Layer>
void BRMirroredGraphView<Layer>::setBotValues(const std::vector<double>& values) {
    botLayer_->data().setRegularSamples(values, samples_);
}

template <class Layer>
void BRMirroredGraphView<Layer>::setRange(int samples, double min, double max) {
    samples_ = samples;
    // Samples are counted from 0, so 100 of them span x from 0 to 99.
    for (const auto& half : {topLayer_, botLayer_})
        half->setRange({.minX = 0, .minY = min, .maxX = samples - 1.0, .maxY = max});
    setNeedsLayout();
}

template <class Layer>
std::any BRMirroredGraphView<Layer>::styleValue(const BRGraphPresenterProtocol& presenter,
                                                const BRGraphStyleAttributeName& key) {
    const bool isUpper = &presenter == topLayer_.get();
    if (!isUpper && &presenter != botLayer_.get())
        return {};
    return graphStyleHalf(graphAttribute(key), isUpper);
}

// The member functions are defined in this source file, so each layer kind must be instantiated
// here; a chart of another kind would fail to link.
template class BRMirroredGraphView<BRAreaGraphLayer>;
template class BRMirroredGraphView<BRColumnGraphLayer>;

} // namespace orvane

#pragma once

#include "Orvane/dashboard/charts/BRGraphViewBase.h"

namespace orvane {

/// What the two mirrored charts share: two series on two layers of one kind, the upper one mirrored left to right
/// and the lower one also upside down, so that both run from the right edge, where sample 0 is drawn.
///
/// A style may be a pair, as `std::vector<std::any>`, whose first value styles the upper half and whose last the
/// lower one; a single value styles both.
template <class Layer>
///
/// - Shows: the two series, the upper one and the lower one mirrored.
/// - States: those of any chart.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: as for any chart.
/// - Owner: the card or screen that shows it.
class BRMirroredGraphView : public BRGraphViewBase {
public:
    using BRGraphViewBase::BRGraphViewBase;

    std::vector<double> topValues() const { return topLayer_->data().regularSamples(); }
    /// Keeps the first `samples` values.
    void setTopValues(const std::vector<double>& values);
    std::vector<double> botValues() const { return botLayer_->data().regularSamples(); }
    void setBotValues(const std::vector<double>& values);
    /// Both halves show `samples` values, from `min` at the middle to `max` at the outer edge.
    void setRange(int samples, double min, double max);

    std::vector<BRGraphPresenterProtocol*> presenters() override { return {topLayer_.get(), botLayer_.get()}; }
    /// The first value of a pair for the upper half, the last for the lower, and nothing for anyone else.
    std::any styleValue(const BRGraphPresenterProtocol& presenter, const BRGraphStyleAttributeName& key) override;

protected:
    /// Adds both layers and mirrors them.
    void setup() override;

    int samples_ = 100;
    Ref<Layer> topLayer_ = make<Layer>();
    Ref<Layer> botLayer_ = make<Layer>();
};

} // namespace orvane

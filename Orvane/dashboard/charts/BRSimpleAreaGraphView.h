#pragma once

#include "Orvane/dashboard/charts/BRAreaGraphLayer.h"
#include "Orvane/dashboard/charts/BRGraphViewBase.h"

namespace orvane {

/// An area chart of one series, growing up from the bottom edge.
///
/// - Shows: the area of its series.
/// - States: those of any chart.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: as for any chart.
/// - Owner: the card or screen that shows it.
class BRSimpleAreaGraphView : public BRGraphViewBase {
public:
    using BRGraphViewBase::BRGraphViewBase;

    /// The series, for the host to fill.
    BRGraphData& data() { return graphLayer_->data(); }
    const BRGraphDataRange& range() const { return graphLayer_->range(); }
    /// Shows from the next change of the series or the size.
    void setRange(const BRGraphDataRange& range) { graphLayer_->setRange(range); }
    double smoothness() const { return graphLayer_->smoothness(); }
    void setSmoothness(double smoothness);
    bool isClosed() const { return graphLayer_->isClosed(); }
    void setClosed(bool closed);
    bool startsFromZero() const { return graphLayer_->startsFromZero(); }
    void setStartsFromZero(bool startsFromZero);
    CGFloat lineWidth() const { return graphLayer_->lineWidth(); }
    /// Shows from the next change of the series or the size.
    void setLineWidth(CGFloat width) { graphLayer_->setLineWidth(width); }

    std::vector<BRGraphPresenterProtocol*> presenters() override { return {graphLayer_.get()}; }

protected:
    void setup() override;

private:
    Ref<BRAreaGraphLayer> graphLayer_ = make<BRAreaGraphLayer>();
};

} // namespace orvane

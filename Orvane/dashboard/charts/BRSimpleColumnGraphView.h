#pragma once

#include "Orvane/dashboard/charts/BRColumnGraphLayer.h"
#include "Orvane/dashboard/charts/BRGraphViewBase.h"

namespace orvane {

/// A column chart of one series. With a fixed "columnWidth" it asks for the width that its columns need.
///
/// - Shows: the columns of its series.
/// - States: those of any chart.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: as for any chart.
/// - Owner: the card or screen that shows it.
class BRSimpleColumnGraphView : public BRGraphViewBase {
public:
    using BRGraphViewBase::BRGraphViewBase;

    /// The series, for the host to fill.
    BRGraphData& data() { return graphLayer_->data(); }
    const BRGraphDataRange& range() const { return graphLayer_->range(); }
    /// Shows from the next layout.
    void setRange(const BRGraphDataRange& range) { graphLayer_->setRange(range); }

    std::vector<BRGraphPresenterProtocol*> presenters() override { return {graphLayer_.get()}; }
    CGSize intrinsicContentSize() const override;

protected:
    void setup() override;

private:
    Ref<BRColumnGraphLayer> graphLayer_ = make<BRColumnGraphLayer>();
};

} // namespace orvane

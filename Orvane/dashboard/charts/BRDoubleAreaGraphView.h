#pragma once

#include "Orvane/dashboard/charts/BRAreaGraphLayer.h"
#include "Orvane/dashboard/charts/BRMirroredGraphView.h"

namespace orvane {

/// Two area charts mirrored about the middle: the upper one grows up, the lower one down. At first the upper half is
/// filled grey and drawn black, the lower one light and dark grey.
///
/// - Shows: the two mirrored area charts.
/// - States: those of any chart.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: as for any chart.
/// - Owner: the card or screen that shows it.
class BRDoubleAreaGraphView : public BRMirroredGraphView<BRAreaGraphLayer> {
public:
    using BRMirroredGraphView::BRMirroredGraphView;

    double smoothness() const { return topLayer_->smoothness(); }
    void setSmoothness(double smoothness);

protected:
    void setup() override;
    void layout() override;
};

} // namespace orvane

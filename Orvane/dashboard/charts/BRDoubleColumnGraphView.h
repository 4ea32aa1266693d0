#pragma once

#include "Orvane/dashboard/charts/BRColumnGraphLayer.h"
#include "Orvane/dashboard/charts/BRMirroredGraphView.h"

namespace orvane {

/// Two column charts mirrored about the middle, the upper one growing up and the lower one down, with a line between
/// them in "mirrorSeparatorColor". With a fixed column width both halves lean on the right edge. At first both are
/// light grey, grey under the pointer and dark grey when selected.
///
/// - Shows: the two mirrored column charts and the line between them.
/// - States: those of any chart.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: as for any chart.
/// - Owner: the card or screen that shows it.
class BRDoubleColumnGraphView : public BRMirroredGraphView<BRColumnGraphLayer> {
public:
    using BRMirroredGraphView::BRMirroredGraphView;

    /// The wider of the two halves' needs.
    CGSize intrinsicContentSize() const override;

protected:
    void setup() override;
    void layout() override;

private:
    Ref<CALayer> separatorLayer_ = make<CALayer>();
};

} // namespace orvane

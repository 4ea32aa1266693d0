/*
 * Sets the default colours, frames and spoken description of two mirrored area layers.
 */
#include "Orvane/dashboard/charts/BRDoubleAreaGraphView.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "platform/core/text/StringFormat.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

std::string BRDoubleAreaGraphView::seriesDescription() const {
    // Only when both halves are empty is there no description; a single empty half is still
    // described, upper before lower.
    if (topValues().empty() && botValues().empty())
        return {};
    return formatted(AccessibilityTexts::ChartMirroredFormat(), describeArea(topValues()), describeArea(botValues()));
}

void BRDoubleAreaGraphView::setup() {
    BRMirroredGraphView::setup();
    using Pair = std::vector<std::any>;
    // In each pair the first entry is for the upper half and the last for the lower, the order
    // graphStyleHalf() reads.
    graphAttributes_ = {
        {BRGraphStyleAttributeName::fillColor, Pair{NSColor::gray(), NSColor::lightGray()}},
        {BRGraphStyleAttributeName::strokeColor, Pair{NSColor::black(), NSColor::darkGray()}},
    };
    updateStyle();
}

void BRDoubleAreaGraphView::layout() {
    BRMirroredGraphView::layout();
    const CGFloat width = bounds().width(), height = bounds().height();
    CATransaction::withoutActions([&] {
        // At a height of 100 the lower half spans 1 to 51 and the upper starts at 52, leaving a
        // gap of 1.
        topLayer_->setFrame({0, height * 0.5 + 2.0, width, height * 0.5});
        botLayer_->setFrame({0, 1.0, width, height * 0.5});
    });
}

void BRDoubleAreaGraphView::setSmoothness(double smoothness) {
    // Both halves get the same value, which is why smoothness() can read the upper one alone.
    for (const auto& half : {topLayer_, botLayer_}) {
        half->setSmoothness(smoothness);
        half->buildAreaPath();
    }
}

} // namespace orvane

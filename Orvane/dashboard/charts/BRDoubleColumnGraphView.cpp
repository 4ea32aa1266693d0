/*
 * Places two column layers and a separator line around the middle, taking the width of each half
 * from its requiredWidth(). The same figure feeds intrinsicContentSize(), so the size asked for
 * and the frames set agree.
 */
#include "Orvane/dashboard/charts/BRDoubleColumnGraphView.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "platform/core/text/StringFormat.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

std::string BRDoubleColumnGraphView::seriesDescription() const {
    if (topValues().empty() && botValues().empty())
        return {};
    return formatted(AccessibilityTexts::ChartMirroredFormat(), describeColumns(topValues()),
                     describeColumns(botValues()));
}

void BRDoubleColumnGraphView::setup() {
    BRMirroredGraphView::setup();
    layer()->addSublayer(separatorLayer_);
    using Pair = std::vector<std::any>;
    // Set before updateStyle(), which is to pass on these defaults.
    graphAttributes_ = {
        {BRGraphStyleAttributeName::fillColor, Pair{NSColor::lightGray(), NSColor::lightGray()}},
        {BRGraphStyleAttributeName::hoverFillColor, Pair{NSColor::gray(), NSColor::gray()}},
        {BRGraphStyleAttributeName::selectedFillColor, Pair{NSColor::darkGray(), NSColor::darkGray()}},
    };
    updateStyle();
}

void BRDoubleColumnGraphView::layout() {
    BRMirroredGraphView::layout();
    const CGFloat width = bounds().width(), height = bounds().height();
    CATransaction::withoutActions([&] {
        const CGFloat topWidth = topLayer_->requiredWidth().value_or(width);
        const CGFloat botWidth = botLayer_->requiredWidth().value_or(width);
        // Right-aligned: in a width of 200, a half that needs 66 starts at 134. Without a fixed
        // column width it fills the view from 0.
        topLayer_->setFrame({width - topWidth, height * 0.5 + 1.0, topWidth, height * 0.5});
        botLayer_->setFrame({width - botWidth, 1.0, botWidth, height * 0.5});

        const auto color = graphStyleColor(graphAttribute(BRGraphStyleAttributeName::mirrorSeparatorColor));
        separatorLayer_->setHidden(!color);
        // Leaves only the block; the separator stays hidden and keeps its former frame.
        if (!color)
            return;
        const CGFloat thickness =
            graphStyleCGFloat(graphAttribute(BRGraphStyleAttributeName::mirrorSeparatorWidth)).value_or(1.0);
        // Centred where the halves meet: at height 100 and thickness 2 it covers 50 to 52, around
        // the boundary at 51.
        separatorLayer_->setFrame({0, bounds().minY() + height * 0.5 - thickness * 0.5 + 1.0, width, thickness});
        separatorLayer_->setBackgroundColor(*color);
    });
}

CGSize BRDoubleColumnGraphView::intrinsicContentSize() const {
    // A half without a column width has no width of its own to ask for, and the height is left
    // open in either case.
    const auto widthOf = [](BRColumnGraphLayer& half) { return half.requiredWidth().value_or(noIntrinsicMetric); };
    return {std::max(widthOf(*topLayer_), widthOf(*botLayer_)), noIntrinsicMetric};
}

} // namespace orvane

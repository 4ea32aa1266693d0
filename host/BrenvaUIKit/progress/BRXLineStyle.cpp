/*
 * Fits a dash pattern to the length of a line, then writes stroke and shadow to a shape layer, so
 * the length given must be that of the path being stroked.
 */
#include "host/BrenvaUIKit/progress/BRXLineStyle.h"

#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"

#include <algorithm>

namespace orvane {

std::vector<CGFloat> BRXLineStyle::dashes(CGFloat length, bool isClosed) const {
    if (pattern.empty() || patternCount.value_or(0) < 1)
        return pattern;
    const int dashCount = *patternCount;
    // Four dashes of 10 on a line of 100 leave 60 for the gaps: 15 each when closed (four gaps),
    // 20 each when open (three).
    const int gapCount = isClosed ? dashCount : dashCount - 1;
    CGFloat dash = pattern.front(), gap = pattern.back();
    if (patternModification == BRXLinePatternModification::resizePatternDashes)
        dash = (length - gapCount * gap) / dashCount;
    else
        gap = (length - dashCount * dash) / std::max(gapCount, 1);
    // Dashes that do not fit give an empty pattern, so the line turns solid.
    if (dash < 0 || gap <= 0)
        return {};
    return {dash, gap};
}

void BRXLineStyle::applyTo(CAShapeLayer& layer, CGFloat length, bool isClosed) const {
    layer.setFillColor(NSColor::clear());
    layer.setStrokeColor(color);
    layer.setLineWidth(width);
    layer.setLineCap(cap);
    layer.setLineDashPattern(dashes(length, isClosed));
    // A phase moves the dashes along the line, while the layer's own says how far into the pattern the line starts.
    layer.setLineDashPhase(-phase);
    // Without a shadow the default settings are still written, to clear an earlier one.
    const bool showsShadow = shadowColor && (shadowRadius > 0 || shadowOffset != CGSize{});
    (showsShadow ? BRXShadowSettings{*shadowColor, shadowRadius, shadowOffset, shadowOpacity} : BRXShadowSettings{})
        .applyTo(layer);
}

} // namespace orvane

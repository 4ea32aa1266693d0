#pragma once

#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// What is stretched so that a pattern fits its line a given number of times.
enum class BRXLinePatternModification { resizeSpaceBetweenPatterns, resizePatternDashes };

/// How one line of a progress view is drawn.
struct BRXLineStyle {
    /// All of a style but its shadow.
    struct Stroke {
        NSColor color;
        CGFloat width = 1;
        CGLineCap cap = CGLineCap::butt;
        std::vector<CGFloat> pattern;
        CGFloat phase = 0;
        BRXLinePatternModification patternModification = BRXLinePatternModification::resizeSpaceBetweenPatterns;
        std::optional<int> patternCount;
    };

    NSColor color;
    CGFloat width = 1;
    CGLineCap cap = CGLineCap::butt;
    /// A dash and a gap, or one length for both. Empty for a solid line.
    std::vector<CGFloat> pattern;
    CGFloat phase = 0;
    BRXLinePatternModification patternModification = BRXLinePatternModification::resizeSpaceBetweenPatterns;
    /// The number of dashes on the whole line. Without it the pattern is used as it is.
    std::optional<int> patternCount;
    std::optional<NSColor> shadowColor;
    CGSize shadowOffset;
    CGFloat shadowRadius = 0;
    CGFloat shadowOpacity = 1;

    void setStroke(const Stroke& stroke);
    /// The pattern fitted to a line. An open line ends in a dash, a closed one in a gap.
    std::vector<CGFloat> dashes(CGFloat length, bool isClosed) const;
    void applyTo(CAShapeLayer& layer, CGFloat length, bool isClosed) const;

    bool operator==(const BRXLineStyle&) const = default;
};

} // namespace orvane

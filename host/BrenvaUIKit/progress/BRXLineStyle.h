#pragma once

#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// What is stretched so that a pattern fits its line a given number of times.
enum class BRXLinePatternModification { resizeSpaceBetweenPatterns, resizePatternDashes };

/// How a line is stroked: all of its style but the shadow.
struct BRXLineStroke {
    NSColor color;
    CGFloat width = 1;
    CGLineCap cap = CGLineCap::butt;
    /// A dash and a gap, or one length for both. Empty for a solid line.
    std::vector<CGFloat> pattern;
    CGFloat phase = 0;
    BRXLinePatternModification patternModification = BRXLinePatternModification::resizeSpaceBetweenPatterns;
    /// The number of dashes on the whole line. Without it the pattern is used as it is.
    std::optional<int> patternCount;

    bool operator==(const BRXLineStroke&) const = default;
};

/// How one line of a progress view is drawn: its stroke, given first, and its shadow.
struct BRXLineStyle : BRXLineStroke {
    std::optional<NSColor> shadowColor;
    CGSize shadowOffset;
    CGFloat shadowRadius = 0;
    CGFloat shadowOpacity = 1;

    /// Replaces the stroke and keeps the shadow.
    void setStroke(const BRXLineStroke& stroke) { static_cast<BRXLineStroke&>(*this) = stroke; }
    /// The pattern fitted to a line. An open line ends in a dash, a closed one in a gap.
    std::vector<CGFloat> dashes(CGFloat length, bool isClosed) const;
    void applyTo(CAShapeLayer& layer, CGFloat length, bool isClosed) const;

    bool operator==(const BRXLineStyle&) const = default;
};

} // namespace orvane

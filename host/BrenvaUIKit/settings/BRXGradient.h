#pragma once

#include "platform/layers/CAGradientLayer.h"

namespace orvane {

/// Colours, and where they stand. Without locations they are spread evenly.
using BRXGradient = CGGradient;

// Points and radii count from 0 to 1 across what is filled, with y up.

struct BRXLinearGradientSettings {
    BRXGradient gradient;
    CGPoint startPoint;
    CGPoint endPoint;
    CGFloat opacity = 1;

    void applyTo(CAGradientLayer& layer) const;

    bool operator==(const BRXLinearGradientSettings&) const = default;
};

struct BRXRadialGradientSettings {
    BRXGradient gradient;
    CGPoint center;
    CGSize radius;
    CGFloat opacity = 1;

    void applyTo(CAGradientLayer& layer) const;

    bool operator==(const BRXRadialGradientSettings&) const = default;
};

} // namespace orvane

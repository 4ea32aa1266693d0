#pragma once

#include "platform/layers/CALayer.h"

#include <algorithm>

namespace orvane {

/// How far corners are rounded: by a radius, or by a share of the shorter side. At first they are square.
class BRXCornerSettings {
public:
    BRXCornerSettings() = default;
    static BRXCornerSettings zero() { return {}; }
    static BRXCornerSettings radius(CGFloat radius) { return {radius, 0}; }
    static BRXCornerSettings ratio(CGFloat ratio) { return {0, ratio}; }
    /// A circle or a pill.
    static BRXCornerSettings round() { return ratio(0.5); }

    CGFloat radiusFor(CGSize size) const { return radius_ + ratio_ * std::min(size.width, size.height); }

    bool operator==(const BRXCornerSettings&) const = default;

private:
    BRXCornerSettings(CGFloat radius, CGFloat ratio) : radius_(radius), ratio_(ratio) {}

    CGFloat radius_ = 0;
    CGFloat ratio_ = 0;
};

namespace cornerMasks {

inline constexpr CACornerMask all{CACorner::minXMinY, CACorner::maxXMinY, CACorner::minXMaxY, CACorner::maxXMaxY};

}
} // namespace orvane

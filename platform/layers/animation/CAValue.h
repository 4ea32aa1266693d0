#pragma once

#include "platform/graphics/CGPath.h"
#include "platform/graphics/NSColor.h"

#include <variant>

namespace orvane {

/// A value of an animatable property.
using CAValue = std::variant<CGFloat, CGPoint, CGSize, CGRect, CGColor, CGAffineTransform, CGPath, std::vector<CGFloat>,
                             std::vector<CGColor>>;

/// The value `fraction` of the way. Values that don't match in kind or in their number of parts switch halfway.
CAValue interpolate(const CAValue& from, const CAValue& to, double fraction);

/// A transform as a scaling, then a rotation, then a translation.
struct TransformComponents {
    explicit TransformComponents(const CGAffineTransform& transform);
    CGAffineTransform combined() const;

    CGFloat scaleX, scaleY, rotation, translationX, translationY;
};

} // namespace orvane

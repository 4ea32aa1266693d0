#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// At first there is no shadow.
struct BRXShadowSettings {
    NSColor color;
    CGFloat radius = 0;
    /// A negative height is down the screen.
    CGSize offset;
    CGFloat opacity = 0;

    void applyTo(CALayer& layer) const;

    bool operator==(const BRXShadowSettings&) const = default;
};

} // namespace orvane

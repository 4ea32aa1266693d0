#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "tests/support/UITest.h"

namespace orvane {

/// Pixels a point of the pictures that the tests probe.
constexpr int probingScale = 10;

/// The image drawn into a context of the given alpha.
inline CGImage enlarged(const BRXVectorImage& image, CGFloat alpha = 1) {
    return CGContext::render(image.size(), probingScale, [&](CGContext& context) {
        context.setAlpha(alpha);
        EXPECT_TRUE(image.draw(context, {{}, image.size()})) << image.name();
    });
}

/// The colour at a point of the canvas, y up.
inline NSColor::Components probe(const CGImage& picture, CGPoint point) {
    return picture.pixel(static_cast<int>(point.x * probingScale),
                         picture.height() - 1 - static_cast<int>(point.y * probingScale));
}

} // namespace orvane

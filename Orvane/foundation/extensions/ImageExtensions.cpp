/*
 * Encodes an image as text and switches an image view between colour and grey.
 */
#include "Orvane/foundation/extensions/ImageExtensions.h"

#include "platform/core/text/Strings.h"

#include <cmath>

namespace orvane {

std::optional<std::string> base64String(const NSImage& image) {
    constexpr CGFloat longestSide = 4096;
    // Fractions are cut off: 20.7 by 10.2 points gives 20 by 10 pixels, and a side under one point
    // becomes 0, so there is no result. A side of exactly 4096 still passes.
    const CGSize pixels{std::trunc(image.size().width), std::trunc(image.size().height)};
    if (pixels.isEmpty() || pixels.width > longestSide || pixels.height > longestSide)
        return std::nullopt;
    const auto file = CGContext::render(pixels, 1, [&](CGContext& context) {
                          image.draw(context, {{}, image.size()});
                      }).pngData();
    return file ? std::optional(base64Encoded(*file)) : std::nullopt;
}

void hideColors(NSImageView& view, bool hide) {
    view.setDesaturated(hide);
}

} // namespace orvane

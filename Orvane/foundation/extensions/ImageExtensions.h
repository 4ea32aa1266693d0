#pragma once

#include "platform/views/NSImageView.h"

namespace orvane {

/// The image as a PNG file of one pixel a point, in Base64. None for an image without a usable size.
std::optional<std::string> base64String(const NSImage& image);

/// Shows the image in grey, or in colour again.
void hideColors(NSImageView& view, bool hide);

} // namespace orvane

#pragma once

#include "platform/graphics/CGImage.h"

#include <cstdint>
#include <vector>

namespace orvane {

/// The image as a texture wants it: rows from the top, the bytes red, green, blue and alpha, not premultiplied.
std::vector<std::uint8_t> texelsOf(const CGImage& image);

} // namespace orvane

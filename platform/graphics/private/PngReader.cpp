#include "platform/graphics/private/PngReader.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/text/Strings.h"

#include <png.h>

#include <algorithm>
#include <memory>

namespace orvane {
namespace {

/// The simplified reading of libpng keeps its errors and warnings in the image's message instead of printing them.
void warn(const png_image& image) {
    logWarning("libpng: " + quotedLiteral(image.message));
}

} // namespace

QImage readPng(std::string_view bytes, int longestSide) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto release = [](png_image* begun) { png_image_free(begun); };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        warn(image);
        return {};
    }
    const std::unique_ptr<png_image, decltype(release)> begun(&image, release);
    if (image.width == 0 || image.height == 0 || std::max(image.width, image.height) > png_uint_32(longestSide))
        return {};
    // Blue, green, red and alpha in memory are what the picture keeps in each 32-bit word.
    image.format = PNG_FORMAT_BGRA;
    QImage pixels(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
    if (pixels.isNull())
        return {};
    if (!png_image_finish_read(&image, nullptr, pixels.bits(), static_cast<png_int_32>(pixels.bytesPerLine()),
                               nullptr)) {
        warn(image);
        return {};
    }
    if (image.warning_or_error & PNG_IMAGE_WARNING)
        warn(image);
    return pixels;
}

} // namespace orvane

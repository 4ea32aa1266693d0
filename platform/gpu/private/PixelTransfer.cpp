#include "platform/gpu/private/PixelTransfer.h"

#include "platform/gpu/private/GLContext.h"
#include "platform/graphics/private/QtConversions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace orvane {
namespace {

constexpr int bytesPerPixel = 4, alphaByte = 3;

/// Filtering mixes in the colour of clear texels. Left black, they would give a scaled shape a dark fringe.
void lendColorToClearNeighbor(std::uint8_t* one, std::uint8_t* other) {
    if (one[alphaByte] == 0 && other[alphaByte] != 0)
        std::memcpy(one, other, alphaByte);
    else if (other[alphaByte] == 0 && one[alphaByte] != 0)
        std::memcpy(other, one, alphaByte);
}

double toLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double toEncoded(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

/// By alpha, then by component.
using ComponentTable = std::array<std::array<std::uint8_t, 256>, 256>;

/// An sRGB target multiplies by alpha in linear light and then encodes; our images encode first. Taken as they are,
/// translucent pixels would come out far too bright.
const ComponentTable& premultipliedAfterEncoding() {
    static const ComponentTable table = [] {
        ComponentTable values{};
        for (int component = 0; component < 256; ++component) {
            const double linear = toLinear(component / 255.0);
            for (int alpha = 1; alpha < 256; ++alpha) {
                const double straight = toEncoded(std::fmin(linear * 255 / alpha, 1));
                values[alpha][component] = static_cast<std::uint8_t>(std::lround(straight * alpha));
            }
        }
        return values;
    }();
    return table;
}

/// Red and blue change places in each pixel of the word.
constexpr std::uint64_t swapRedAndBlue(std::uint64_t pixels) {
    return (pixels & 0xFF00FF00FF00FF00) | (pixels >> 16 & 0x000000FF000000FF) | (pixels & 0x000000FF000000FF) << 16;
}

constexpr std::uint64_t twice(std::uint32_t pixel) {
    return std::uint64_t{pixel} << 32 | pixel;
}

/// Fills `target` with `source`'s pixels in our order and form. Most pixels are opaque, which only changes the order,
/// or repeat the one before, and take no look-up; those go two at a time.
void convertRow(const std::uint8_t* source, std::uint8_t* target, int width) {
    static_assert(std::endian::native == std::endian::little, "A pixel is read as one word, red in its lowest byte");
    constexpr std::uint64_t opaquePair = 0xFF000000FF000000;
    const ComponentTable& table = premultipliedAfterEncoding();
    std::uint32_t lastSource = 0;
    QRgb lastTarget = 0; // Clear, as the table has it.
    const auto convert = [&](std::uint32_t pixel) -> QRgb {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255)
            return static_cast<QRgb>(swapRedAndBlue(pixel));
        if (pixel != lastSource) {
            const auto& components = table[alpha];
            lastSource = pixel;
            lastTarget = alpha << 24 | QRgb{components[pixel & 0xFF]} << 16 | QRgb{components[pixel >> 8 & 0xFF]} << 8 |
                         components[pixel >> 16 & 0xFF];
        }
        return lastTarget;
    };
    constexpr auto pairBytes = std::ptrdiff_t{2} * bytesPerPixel;
    int x = 0;
    for (; x + 2 <= width; x += 2, source += pairBytes, target += pairBytes) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, source, sizeof pair);
        if ((pair & opaquePair) == opaquePair)
            pair = swapRedAndBlue(pair);
        else if (pair == twice(lastSource))
            pair = twice(lastTarget);
        else
            pair = convert(static_cast<std::uint32_t>(pair)) |
                   std::uint64_t{convert(static_cast<std::uint32_t>(pair >> 32))} << 32;
        std::memcpy(target, &pair, sizeof pair);
    }
    if (x < width) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, source, sizeof pixel);
        const QRgb converted = convert(pixel);
        std::memcpy(target, &converted, sizeof converted);
    }
}

} // namespace

std::vector<std::uint8_t> texelsOf(const CGImage& image) {
    const QImage straight = toQt(image).convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> texels(straight.constBits(), straight.constBits() + straight.sizeInBytes());
    std::uint8_t* texel = texels.data();
    for (int y = 0, height = straight.height(), width = straight.width(); y < height; ++y) {
        for (int x = 0; x < width; ++x, texel += bytesPerPixel) {
            if (x > 0)
                lendColorToClearNeighbor(texel, texel - bytesPerPixel);
            if (y > 0)
                lendColorToClearNeighbor(texel, texel - static_cast<std::ptrdiff_t>(width) * bytesPerPixel);
        }
    }
    return texels;
}

CGImage readFramebuffer(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // The driver's bytes go to a buffer of their own and each pixel from there to its place, at once in our form and
    // with the rows, which arrive from the bottom up, turned the right way. The buffer is kept for the next frame, but
    // not at the size of a much larger one before.
    thread_local std::vector<std::uint8_t> drawn;
    const int rowBytes = width * bytesPerPixel;
    const std::size_t size = static_cast<std::size_t>(rowBytes) * height;
    if (drawn.capacity() > 2 * size)
        drawn = {};
    drawn.resize(size);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    for (int y = 0; y < height; ++y)
        convertRow(drawn.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, image.scanLine(y), width);
    return fromQt(image);
}

} // namespace orvane

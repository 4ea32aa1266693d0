#include "platform/gpu/private/PixelTransfer.h"

#include "platform/gpu/private/GLContext.h"
#include "platform/graphics/private/QtConversions.h"

#include <array>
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

void convertRow(const std::uint8_t* source, std::uint8_t* target, int width) {
    const ComponentTable& table = premultipliedAfterEncoding();
    for (int x = 0; x < width; ++x, source += bytesPerPixel, target += bytesPerPixel) {
        const auto& components = table[source[alphaByte]];
        const QRgb pixel = QRgb{source[alphaByte]} << 24 | components[source[0]] << 16 | components[source[1]] << 8 |
                           components[source[2]];
        std::memcpy(target, &pixel, sizeof pixel);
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
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());

    // The rows arrive from the bottom up, so each changes places with its opposite.
    std::vector<std::uint8_t> spare(image.bytesPerLine());
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        convertRow(image.scanLine(top), spare.data(), width);
        convertRow(image.scanLine(bottom), image.scanLine(top), width);
        std::memcpy(image.scanLine(bottom), spare.data(), spare.size());
    }
    return fromQt(image);
}

} // namespace orvane

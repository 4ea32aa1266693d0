/*
 * Converts an image to straight RGBA bytes and walks them once, giving each clear texel beside or
 * above or below a visible one that neighbour's colour while its alpha stays 0.
 */
#include "platform/gpu/private/PixelTransfer.h"

#include "platform/gpu/private/GLContext.h"
#include "platform/graphics/private/QtConversions.h"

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

} // namespace

std::vector<std::uint8_t> texelsOf(const CGImage& image) {
    const QImage straight = toQt(image).convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> texels(straight.constBits(), straight.constBits() + straight.sizeInBytes());
    std::uint8_t* texel = texels.data();
    for (int y = 0, height = straight.height(), width = straight.width(); y < height; ++y) {
        for (int x = 0; x < width; ++x, texel += bytesPerPixel) {
            // Looking left and up is enough: the call works both ways, so a pair is settled when
            // its later texel is reached. Alpha never changes, so a texel that has borrowed a
            // colour still counts as clear and doesn't pass it on.
            if (x > 0)
                lendColorToClearNeighbor(texel, texel - bytesPerPixel);
            if (y > 0)
                lendColorToClearNeighbor(texel, texel - static_cast<std::ptrdiff_t>(width) * bytesPerPixel);
        }
    }
    return texels;
}

} // namespace orvane

#include "platform/graphics/CGImage.h"

#include "platform/core/RegularFile.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/QtWarnings.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>
#include <span>

namespace orvane {
namespace {

/// Averages each pixel with `radius` neighbours either side in its row, and swaps rows and columns.
QImage blurRowsTransposing(const QImage& source, int radius) {
    QImage target(source.height(), source.width(), source.format());
    const int width = source.width();
    const qsizetype targetStride = target.bytesPerLine();
    const int scale = (1 << 16) / (2 * radius + 1) + 1;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        uchar* column = target.bits() + static_cast<std::ptrdiff_t>(y) * 4;
        int sums[4] = {};
        for (int x = -radius; x < width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                if (x + radius < width)
                    sums[channel] += row[(x + radius) * 4 + channel];
                if (x - radius > 0)
                    sums[channel] -= row[(x - radius - 1) * 4 + channel];
                if (x >= 0)
                    column[x * targetStride + channel] = static_cast<uchar>(std::min(sums[channel] * scale >> 16, 255));
            }
        }
    }
    return target;
}

} // namespace

CGImage CGImage::fromFile(const std::filesystem::path& file) {
    constexpr std::size_t largestFile = 64 << 20;
    const auto bytes = readRegularFile(file, largestFile);
    if (!bytes)
        return {};
    const QtWarningsAsOurs warnings;
    QBuffer buffer;
    buffer.setData(bytes->data(), static_cast<int>(bytes->size()));
    // Naming the format keeps every other decoder that is installed away from the file.
    QImageReader reader(&buffer, bytes->starts_with("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.isValid() && std::max(size.width(), size.height()) <= longestSide ? fromQt(reader.read()) : CGImage();
}

int CGImage::width() const {
    return storage_ ? storage_->pixels.width() : 0;
}

int CGImage::height() const {
    return storage_ ? storage_->pixels.height() : 0;
}

NSColor::Components CGImage::pixel(int column, int row) const {
    if (!storage_ || !storage_->pixels.valid(column, row))
        return {};
    const QRgb value = qUnpremultiply(storage_->pixels.pixel(column, row));
    return NSColor::Components::fromRGBA(value << 8 | value >> 24);
}

CGImage CGImage::blurred(CGFloat deviation) const {
    if (!storage_ || !(deviation >= 0.5))
        return *this;
    // Three box blurs in each direction are as good as a Gaussian one.
    const int radius = static_cast<int>(std::lround(std::sqrt(std::fmin(deviation * deviation, 1e6) + 0.25) - 0.5));
    QImage pixels = storage_->pixels;
    for (int pass = 0; pass < 6; ++pass)
        pixels = blurRowsTransposing(pixels, std::max(radius, 1));
    return fromQt(pixels);
}

CGImage CGImage::desaturated() const {
    QImage pixels = toQt(*this);
    for (int row = 0; row < pixels.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(pixels.scanLine(row)), pixels.width()))
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    }
    return fromQt(pixels);
}

std::optional<std::string> CGImage::pngData() const {
    QBuffer buffer;
    if (!storage_ || !storage_->pixels.save(&buffer, "PNG"))
        return std::nullopt;
    return buffer.data().toStdString();
}

bool CGImage::writePNG(const std::filesystem::path& file) const {
    return storage_ && storage_->pixels.save(QFile::decodeName(file.c_str()), "PNG");
}

bool CGImage::operator==(const CGImage& other) const {
    return storage_ == other.storage_ || toQt(*this) == toQt(other);
}

} // namespace orvane

#include "platform/graphics/CGImage.h"

#include "platform/core/RegularFile.h"
#include "platform/graphics/private/PngReader.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/QtWarnings.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace orvane {
namespace {

std::atomic<std::size_t> blurs;

/// The four channels of a pixel, each in 32 bits of its own: the first two in `low` and the last two in `high`, so
/// that a sum of many pixels adds two numbers, not four.
struct Channels {
    std::uint64_t low = 0, high = 0;

    static Channels of(QRgb pixel) {
        return {(pixel & 0xff) | std::uint64_t{pixel >> 8 & 0xff} << 32,
                (pixel >> 16 & 0xff) | std::uint64_t{pixel >> 24} << 32};
    }
    void operator+=(Channels other) {
        low += other.low;
        high += other.high;
    }
    void operator-=(Channels other) {
        low -= other.low;
        high -= other.high;
    }
    /// Each channel times `scale` over 2 to the 16th, at most 255.
    QRgb scaled(std::uint64_t scale) const {
        const auto channel = [scale](std::uint64_t sum) {
            return static_cast<QRgb>(std::min<std::uint64_t>((sum & 0xffffffff) * scale >> 16, 255));
        };
        return channel(low) | channel(low >> 32) << 8 | channel(high) << 16 | channel(high >> 32) << 24;
    }
};

/// Averages each pixel with `radius` neighbours either side in its row, and swaps rows and columns.
QImage blurRowsTransposing(const QImage& source, int radius) {
    QImage target(source.height(), source.width(), source.format());
    const int width = source.width();
    const qsizetype targetStride = target.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const std::uint64_t scale = (1 << 16) / (2 * radius + 1) + 1;
    auto* const targetPixels = reinterpret_cast<QRgb*>(target.bits());
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* column = targetPixels + y;
        // What lies in the row of the pixels from x - radius to x + radius.
        Channels sums;
        for (int x = 0; x < std::min(radius, width); ++x)
            sums += Channels::of(row[x]);
        for (int x = 0; x < width; ++x) {
            if (x + radius < width)
                sums += Channels::of(row[x + radius]);
            column[x * targetStride] = sums.scaled(scale);
            if (x - radius >= 0)
                sums -= Channels::of(row[x - radius]);
        }
    }
    return target;
}

/// Columns or rows `[start, start + length)` of a picture, all like the one before `start`.
struct Stretch {
    int start = 0;
    int length = 0;
};

const QRgb* pixelRow(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

/// For each column but the last, whether the next one is the same from top to bottom.
std::vector<bool> alikeColumns(const QImage& image) {
    std::vector<bool> alike(static_cast<std::size_t>(std::max(image.width() - 1, 0)), true);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = pixelRow(image, y);
        for (int x = 0; x + 1 < width; ++x) {
            if (row[x] != row[x + 1])
                alike[static_cast<std::size_t>(x)] = false;
        }
    }
    return alike;
}

/// For each row but the last, whether the next one is the same from side to side.
std::vector<bool> alikeRows(const QImage& image) {
    std::vector<bool> alike(static_cast<std::size_t>(std::max(image.height() - 1, 0)));
    const auto bytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
    for (int y = 0; y + 1 < image.height(); ++y)
        alike[static_cast<std::size_t>(y)] = std::memcmp(pixelRow(image, y), pixelRow(image, y + 1), bytes) == 0;
    return alike;
}

/// What can be left out of the longest run of alike lines without changing a blurred pixel: each line of the run
/// that lies further than `reach` from both its ends. Blurring lines that are all alike gives lines that are all alike
/// again, and a pixel that far from the ends sees only such lines.
Stretch cuttableStretch(const std::vector<bool>& alikeWithNext, int reach) {
    Stretch longest;
    for (std::size_t line = 0; line < alikeWithNext.size();) {
        std::size_t end = line;
        while (end < alikeWithNext.size() && alikeWithNext[end])
            ++end;
        // Lines `line` to `end` are all alike.
        const int length = static_cast<int>(end - line) + 1;
        if (end > line && length - 2 * reach > longest.length)
            longest = {static_cast<int>(line) + reach, length - 2 * reach};
        line = end + 1;
    }
    return longest;
}

QImage withoutStretches(const QImage& image, Stretch columns, Stretch rows) {
    if (columns.length == 0 && rows.length == 0)
        return image;
    QImage shorter(image.width() - columns.length, image.height() - rows.length, image.format());
    const auto leading = static_cast<std::size_t>(columns.start);
    const auto trailing = static_cast<std::size_t>(shorter.width() - columns.start);
    for (int y = 0; y < shorter.height(); ++y) {
        const QRgb* from = pixelRow(image, y < rows.start ? y : y + rows.length);
        auto* to = reinterpret_cast<QRgb*>(shorter.scanLine(y));
        std::copy_n(from, leading, to);
        std::copy_n(from + columns.start + columns.length, trailing, to + columns.start);
    }
    return shorter;
}

/// Puts back the stretches that `withoutStretches` left out, as copies of the line before each.
QImage withStretches(const QImage& image, Stretch columns, Stretch rows) {
    if (columns.length == 0 && rows.length == 0)
        return image;
    QImage wider(image.width() + columns.length, image.height() + rows.length, image.format());
    const auto leading = static_cast<std::size_t>(columns.start);
    const auto trailing = static_cast<std::size_t>(image.width() - columns.start);
    for (int y = 0; y < wider.height(); ++y) {
        const int from = y < rows.start ? y : std::max(y - rows.length, rows.start - 1);
        const QRgb* source = pixelRow(image, from);
        auto* to = reinterpret_cast<QRgb*>(wider.scanLine(y));
        std::copy_n(source, leading, to);
        if (columns.length > 0)
            std::fill_n(to + columns.start, columns.length, source[columns.start - 1]);
        std::copy_n(source + columns.start, trailing, to + columns.start + columns.length);
    }
    return wider;
}

} // namespace

CGImage CGImage::fromFile(const std::filesystem::path& file) {
    constexpr std::size_t largestFile = 64 << 20;
    const auto bytes = readRegularFile(file, largestFile);
    if (!bytes)
        return {};
    if (bytes->starts_with("\x89PNG"))
        return fromQt(readPng(*bytes, longestSide));
    const QtWarningsAsOurs warnings;
    QBuffer buffer;
    buffer.setData(bytes->data(), static_cast<int>(bytes->size()));
    // Naming the format keeps every other decoder that is installed away from the file.
    QImageReader reader(&buffer, "jpeg");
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

std::size_t CGImage::blurCount() {
    return blurs;
}

CGImage CGImage::blurred(CGFloat deviation) const {
    if (!storage_ || !(deviation >= 0.5))
        return *this;
    ++blurs;
    // Three box blurs in each direction are as good as a Gaussian one.
    const int radius = static_cast<int>(std::lround(std::sqrt(std::fmin(deviation * deviation, 1e6) + 0.25) - 0.5));
    const int boxRadius = std::max(radius, 1);
    // A long straight stretch of a shape, as along the edges of a box, blurs into columns or rows that are all alike.
    // It is blurred in a shortened picture and widened again afterwards, which gives the same pixels.
    const QImage& source = storage_->pixels;
    const int reach = 3 * boxRadius + 1;
    const Stretch columns = cuttableStretch(alikeColumns(source), reach);
    const Stretch rows = cuttableStretch(alikeRows(source), reach);
    QImage pixels = withoutStretches(source, columns, rows);
    for (int pass = 0; pass < 6; ++pass)
        pixels = blurRowsTransposing(pixels, boxRadius);
    return fromQt(withStretches(pixels, columns, rows));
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

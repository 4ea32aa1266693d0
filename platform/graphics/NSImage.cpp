/*
 * Draws pictures through one route: bitmaps and SVG files both become a drawing handler that works
 * in the image's own size. rendered() runs that handler into a bitmap of the wanted pixel size and
 * keeps the last few results, which draw() and cgImage() share. A new appearance generation
 * discards those results and makes an SVG with a palette be parsed again, so dynamic colours
 * follow without the image being replaced.
 */
#include "platform/graphics/NSImage.h"

#include "platform/core/RegularFile.h"
#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/QtWarnings.h"
#include "platform/graphics/private/SVGRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvane {
namespace {

/// An image is seldom on show at more sizes than this.
constexpr std::size_t renderingsKept = 3;
// In pixels, for each side by itself: 8000 by 2000 is rendered as 4096 by 2000.
constexpr CGFloat largestRendering = 4096;
constexpr std::size_t largestSVGFile = 16 << 20;

std::string hex(const NSColor::Components& color) {
    const auto byte = [](CGFloat channel) {
        // Rounds to the nearest byte, so 0.5 becomes 128, written 80. Alpha is not written.
        return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string written = "#";
    for (const int channel : {byte(color.red), byte(color.green), byte(color.blue)}) {
        written += digits[channel / 16];
        written += digits[channel % 16];
    }
    return written;
}

/// The source with each colour of the palette as it looks now. One pass, so that a colour put in is never replaced.
std::string recoloured(const std::string& source, const std::vector<NSImage::SVGColor>& palette) {
    std::string result;
    result.reserve(source.size());
    for (std::size_t at = 0; at < source.size();) {
        // Entries are compared exactly, upper and lower case included, and only where a # stands.
        // The first match wins, so a written colour that begins another one must come after it in
        // the palette.
        const auto match = source[at] != '#' ? palette.end() : std::ranges::find_if(palette, [&](const auto& color) {
            return source.compare(at, color.written.size(), color.written) == 0;
        });
        if (match == palette.end()) {
            result += source[at++];
            continue;
        }
        result += hex(match->shown.resolved());
        at += match->written.size();
    }
    return result;
}

/// The parsed picture for the appearance now on show. The palette is resolved anew when that changes.
class SVGSource {
public:
    SVGSource(std::string source, std::vector<NSImage::SVGColor> palette)
        : source_(std::move(source)), palette_(std::move(palette)) {}

    SVGRenderer& renderer() {
        // Read before the colours are resolved: if the appearance changes meanwhile, the older
        // number is stored and the next call parses again.
        const auto generation = currentAppearance::generation();
        // Without a palette nothing depends on the appearance, so one parse serves for good. A new
        // parse replaces the renderer, so the returned reference should not be kept.
        if (!renderer_ || (!palette_.empty() && generation != generation_)) {
            const std::string source = palette_.empty() ? source_ : recoloured(source_, palette_);
            const QtWarningsAsOurs warnings;
            renderer_ = SVGRenderer::parse(QByteArray::fromStdString(source));
            generation_ = generation;
        }
        return *renderer_;
    }

private:
    std::string source_;
    std::vector<NSImage::SVGColor> palette_;
    std::unique_ptr<SVGRenderer> renderer_;
    std::uint64_t generation_ = 0;
};

Ref<NSImage> readSVG(const std::filesystem::path& file, std::vector<NSImage::SVGColor> palette) {
    auto source = readRegularFile(file, largestSVGFile);
    if (!source)
        return nullptr;
    const auto svg = std::make_shared<SVGSource>(std::move(*source), std::move(palette));
    // Parsed here already, so that a malformed file gives no image at all, and because the size
    // comes from the parsed picture.
    if (!svg->renderer().isValid())
        return nullptr;
    const QSizeF size = svg->renderer().defaultSize();
    // The handler shares ownership of the source, which lives on after this function returns.
    return make<NSImage>(CGSize{size.width(), size.height()}, [svg](CGContext& context, const CGRect& rect) {
        context.orient(true, rect);
        if (QPainter* painter = context.canvas().painter())
            svg->renderer().render(*painter, toQt(rect));
    });
}

} // namespace

NSImage::NSImage(CGSize size, DrawingHandler drawingHandler)
    : size_(size), drawingHandler_(std::move(drawingHandler)) {}

NSImage::NSImage(CGImage bitmap, CGSize size)
    : NSImage(size, [bitmap](CGContext& context, const CGRect& rect) {
          // The painter only interpolates between neighbours, which is too coarse for shrinking.
          const QSize pixels = context.canvas().devicePixels(rect).size();
          // Shrinking on either side is enough to call for the smooth scaling.
          const bool shrinks = pixels.width() < bitmap.width() || pixels.height() < bitmap.height();
          context.draw(shrinks ? fromQt(toQt(bitmap).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                               : bitmap,
                       rect);
      }) {
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): a delegating constructor initialises no member
    bitmap_ = std::move(bitmap);
}

Ref<NSImage> NSImage::fromFile(const std::filesystem::path& file, std::vector<SVGColor> palette) {
    // Only this exact spelling is read as SVG. For bitmaps the palette goes unused, and a pixel
    // counts as a point.
    if (file.extension() == ".svg")
        return readSVG(file, std::move(palette));
    const CGImage bitmap = CGImage::fromFile(file);
    if (!bitmap)
        return nullptr;
    return make<NSImage>(bitmap, CGSize{static_cast<CGFloat>(bitmap.width()), static_cast<CGFloat>(bitmap.height())});
}

void NSImage::draw(CGContext& context, const CGRect& rect, NSCompositingOperation operation, CGFloat fraction) const {
    // Aligned before the pixel size is worked out, so that the rendering matches the area it is
    // drawn to.
    const CGRect target = context.alignedToPixels(rect);
    const CGContext::SavedState saved(context);
    context.setBlendMode(operation);
    // Multiplied with the alpha already set: 0.5 within 0.5 draws at 0.25.
    context.setAlpha(context.alpha() * fraction);
    context.draw(rendered({target.width() * context.scale(), target.height() * context.scale()}), target);
}

CGImage NSImage::cgImage(CGFloat scale) const {
    return rendered({size_.width * scale, size_.height * scale});
}

CGImage NSImage::rendered(CGSize pixels) const {
    // Rounded before the lookup, so 31.6 and 32.2 share one rendering of 32. A side under half a
    // pixel rounds to 0 and gives no image.
    pixels = {std::min(std::round(pixels.width), largestRendering),
              std::min(std::round(pixels.height), largestRendering)};
    if (pixels.isEmpty() || size_.isEmpty() || !drawingHandler_)
        return {};
    // Taken before drawing, so a change during the handler leaves the result marked as old.
    const auto generation = currentAppearance::generation();
    std::erase_if(renderings_, [&](const Rendering& old) { return old.appearanceGeneration != generation; });
    if (const auto found = std::ranges::find(renderings_, pixels, &Rendering::pixels); found != renderings_.end())
        return found->image;

    CGImage image = CGContext::render(pixels, 1, [&](CGContext& context) {
        // The handler draws in its own size, and each axis is scaled by itself to fill the bitmap:
        // 64 pixels for a width of 32 scale by 2.
        context.scaleBy(pixels.width / size_.width, pixels.height / size_.height);
        drawingHandler_(context, {{}, size_});
    });
    // The front is the oldest made, not the least used, since finding a rendering does not move
    // it.
    if (renderings_.size() == renderingsKept)
        renderings_.erase(renderings_.begin());
    renderings_.push_back({pixels, generation, image});
    return image;
}

} // namespace orvane

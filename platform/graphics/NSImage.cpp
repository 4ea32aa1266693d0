#include "platform/graphics/NSImage.h"

#include "platform/core/RegularFile.h"
#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/QtWarnings.h"
#include "platform/graphics/private/RecentCache.h"
#include "platform/graphics/private/SVGRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>

namespace orvane {
namespace {

/// An image is seldom on show at more sizes than this.
constexpr std::size_t renderingsKept = 3;
constexpr CGFloat largestRendering = 4096;
constexpr std::size_t largestSVGFile = 16 << 20;

std::atomic<std::size_t> drawings;

std::string hex(const NSColor::Components& color) {
    const auto byte = [](CGFloat channel) {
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

/// A file's text, compared by what it says.
struct SourceText {
    std::shared_ptr<const std::string> text;
    std::size_t hash = 0;

    bool operator==(const SourceText& other) const {
        return hash == other.hash && (text == other.text || *text == *other.text);
    }
};

struct SourceTextHash {
    std::size_t operator()(const SourceText& source) const { return source.hash; }
};

/// The pixels of an SVG picture at a size in the colours it was drawn in.
struct RenderingKey {
    SourceText source;
    CGSize pixels;
    std::vector<NSColor::Components> colors;
    bool operator==(const RenderingKey&) const = default;
};

struct RenderingKeyHash {
    std::size_t operator()(const RenderingKey& key) const {
        std::size_t hash = key.source.hash;
        for (const CGFloat value : {key.pixels.width, key.pixels.height})
            hash = hash * 31 + std::hash<CGFloat>()(value);
        for (const auto& color : key.colors)
            hash = hash * 31 + std::hash<CGFloat>()(color.red + 2 * color.green + 4 * color.blue);
        return hash;
    }
};

/// Reading and drawing an SVG file takes long, and the same picture comes again in a new image each time a view that
/// shows it is made: both are kept for a while, as the size of a file that reads well and as pixels.
RecentCache<SourceText, QSizeF, SourceTextHash>& knownSizes() {
    static RecentCache<SourceText, QSizeF, SourceTextHash> sizes(4 << 20);
    return sizes;
}

RecentCache<RenderingKey, CGImage, RenderingKeyHash>& recentRenderings() {
    static RecentCache<RenderingKey, CGImage, RenderingKeyHash> renderings(16 << 20);
    return renderings;
}

} // namespace

/// The parsed picture for the appearance now on show. The palette is resolved anew when that changes.
class NSImage::SVGSource {
public:
    SVGSource(std::string source, std::vector<NSImage::SVGColor> palette)
        : source_{std::make_shared<const std::string>(std::move(source))}, palette_(std::move(palette)) {
        source_.hash = std::hash<std::string>()(*source_.text);
    }

    /// Its size as the file gives it, or none for a file that doesn't read as a picture.
    std::optional<QSizeF> defaultSize() {
        if (const auto known = knownSizes().find(source_))
            return known;
        if (!renderer().isValid())
            return std::nullopt;
        const QSizeF size = renderer().defaultSize();
        knownSizes().insert(source_, size, source_.text->size());
        return size;
    }

    SVGRenderer& renderer() {
        const auto generation = currentAppearance::generation();
        if (!renderer_ || (!palette_.empty() && generation != generation_)) {
            const std::string source = palette_.empty() ? *source_.text : recoloured(*source_.text, palette_);
            const QtWarningsAsOurs warnings;
            renderer_ = SVGRenderer::parse(QByteArray::fromStdString(source));
            generation_ = generation;
        }
        return *renderer_;
    }

    RenderingKey renderingKey(CGSize pixels) const {
        RenderingKey key{source_, pixels, {}};
        for (const auto& color : palette_)
            key.colors.push_back(color.shown.resolved());
        return key;
    }

private:
    SourceText source_;
    std::vector<NSImage::SVGColor> palette_;
    std::unique_ptr<SVGRenderer> renderer_;
    std::uint64_t generation_ = 0;
};

NSImage::NSImage(CGSize size, DrawingHandler drawingHandler)
    : size_(size), drawingHandler_(std::move(drawingHandler)) {}

NSImage::NSImage(CGImage bitmap, CGSize size)
    : NSImage(size, [bitmap](CGContext& context, const CGRect& rect) {
          // The painter only interpolates between neighbours, which is too coarse for shrinking.
          const QSize pixels = context.canvas().devicePixels(rect).size();
          const bool shrinks = pixels.width() < bitmap.width() || pixels.height() < bitmap.height();
          context.draw(shrinks ? fromQt(toQt(bitmap).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                               : bitmap,
                       rect);
      }) {
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): a delegating constructor initialises no member
    bitmap_ = std::move(bitmap);
}

Ref<NSImage> NSImage::fromFile(const std::filesystem::path& file, std::vector<SVGColor> palette) {
    if (file.extension() == ".svg") {
        auto source = readRegularFile(file, largestSVGFile);
        if (!source)
            return nullptr;
        const auto svg = std::make_shared<SVGSource>(std::move(*source), std::move(palette));
        const auto size = svg->defaultSize();
        if (!size)
            return nullptr;
        auto image =
            make<NSImage>(CGSize{size->width(), size->height()}, [svg](CGContext& context, const CGRect& rect) {
                context.orient(true, rect);
                if (QPainter* painter = context.canvas().painter())
                    svg->renderer().render(*painter, toQt(rect));
            });
        image->svg_ = svg;
        return image;
    }
    const CGImage bitmap = CGImage::fromFile(file);
    if (!bitmap)
        return nullptr;
    return make<NSImage>(bitmap, CGSize{static_cast<CGFloat>(bitmap.width()), static_cast<CGFloat>(bitmap.height())});
}

void NSImage::draw(CGContext& context, const CGRect& rect, NSCompositingOperation operation, CGFloat fraction) const {
    const CGRect target = context.alignedToPixels(rect);
    const CGContext::SavedState saved(context);
    context.setBlendMode(operation);
    context.setAlpha(context.alpha() * fraction);
    context.draw(rendered({target.width() * context.scale(), target.height() * context.scale()}), target);
}

CGImage NSImage::cgImage(CGFloat scale) const {
    return rendered({size_.width * scale, size_.height * scale});
}

CGImage NSImage::rendered(CGSize pixels) const {
    pixels = {std::min(std::round(pixels.width), largestRendering),
              std::min(std::round(pixels.height), largestRendering)};
    if (pixels.isEmpty() || size_.isEmpty() || !drawingHandler_)
        return {};
    const auto generation = currentAppearance::generation();
    std::erase_if(renderings_, [&](const Rendering& old) { return old.appearanceGeneration != generation; });
    if (const auto found = std::ranges::find(renderings_, pixels, &Rendering::pixels); found != renderings_.end())
        return found->image;

    CGImage image;
    if (svg_) {
        const RenderingKey key = svg_->renderingKey(pixels);
        if (auto recent = recentRenderings().find(key)) {
            image = std::move(*recent);
        } else {
            image = drawn(pixels);
            const std::size_t cost = 4 * static_cast<std::size_t>(image.width() * image.height());
            recentRenderings().insert(key, image, cost + key.source.text->size());
        }
    } else {
        image = drawn(pixels);
    }
    if (renderings_.size() == renderingsKept)
        renderings_.erase(renderings_.begin());
    renderings_.push_back({pixels, generation, image});
    return image;
}

std::size_t NSImage::drawingCount() {
    return drawings;
}

CGImage NSImage::drawn(CGSize pixels) const {
    ++drawings;
    return CGContext::render(pixels, 1, [&](CGContext& context) {
        context.scaleBy(pixels.width / size_.width, pixels.height / size_.height);
        drawingHandler_(context, {{}, size_});
    });
}

} // namespace orvane

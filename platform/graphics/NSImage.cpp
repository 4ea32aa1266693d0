#include "platform/graphics/NSImage.h"

#include "platform/core/RegularFile.h"
#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/QtWarnings.h"

#include <QSvgRenderer>

#include <cmath>

namespace orvane {
namespace {

/// An image is seldom on show at more sizes than this.
constexpr std::size_t renderingsKept = 3;
constexpr CGFloat largestRendering = 4096;
constexpr std::size_t largestSVGFile = 16 << 20;

Ref<NSImage> readSVG(const std::filesystem::path& file) {
    const auto source = readRegularFile(file, largestSVGFile);
    if (!source)
        return nullptr;
    const QtWarningsAsOurs warnings;
    const auto renderer = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(*source));
    if (!renderer->isValid())
        return nullptr;
    const QSizeF size = renderer->defaultSize();
    return make<NSImage>(CGSize{size.width(), size.height()}, [renderer](CGContext& context, const CGRect& rect) {
        context.orient(true, rect);
        if (QPainter* painter = context.canvas().painter())
            renderer->render(painter, toQt(rect));
    });
}

} // namespace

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

Ref<NSImage> NSImage::fromFile(const std::filesystem::path& file) {
    if (file.extension() == ".svg")
        return readSVG(file);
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

    CGImage image = CGContext::render(pixels, 1, [&](CGContext& context) {
        context.scaleBy(pixels.width / size_.width, pixels.height / size_.height);
        drawingHandler_(context, {{}, size_});
    });
    if (renderings_.size() == renderingsKept)
        renderings_.erase(renderings_.begin());
    renderings_.push_back({pixels, generation, image});
    return image;
}

} // namespace orvane

/*
 * Paints paths, gradients and images through Qt into a stack of sheets, of which the first is the
 * bitmap and the others are transparency layers in progress. The setters change only the graphics
 * state. Painting calls ask `Canvas::painter` for the top sheet's painter with that state laid on
 * it, and do nothing when it returns null. The clip and the areas of the sheets are in device
 * pixels with y down, whereas paths stay in points until they are painted. `drawTransparencyLayer`
 * adds a sheet and takes it off again before painting it on the one beneath.
 */
#include "platform/graphics/CGContext.h"

#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"

#include <cmath>
#include <numeric>

namespace orvane {
namespace {

QPainter::CompositionMode toQt(CGBlendMode mode) {
    switch (mode) {
    // Leaves the switch for the return at the end, so that source-over also serves a value that
    // isn't listed.
    case CGBlendMode::normal: break;
    case CGBlendMode::multiply: return QPainter::CompositionMode_Multiply;
    case CGBlendMode::screen: return QPainter::CompositionMode_Screen;
    case CGBlendMode::overlay: return QPainter::CompositionMode_Overlay;
    case CGBlendMode::darken: return QPainter::CompositionMode_Darken;
    case CGBlendMode::lighten: return QPainter::CompositionMode_Lighten;
    case CGBlendMode::plusLighter: return QPainter::CompositionMode_Plus;
    case CGBlendMode::clear: return QPainter::CompositionMode_Clear;
    case CGBlendMode::copy: return QPainter::CompositionMode_Source;
    case CGBlendMode::sourceIn: return QPainter::CompositionMode_SourceIn;
    case CGBlendMode::sourceOut: return QPainter::CompositionMode_SourceOut;
    case CGBlendMode::sourceAtop: return QPainter::CompositionMode_SourceAtop;
    case CGBlendMode::destinationOver: return QPainter::CompositionMode_DestinationOver;
    case CGBlendMode::destinationIn: return QPainter::CompositionMode_DestinationIn;
    case CGBlendMode::destinationOut: return QPainter::CompositionMode_DestinationOut;
    case CGBlendMode::destinationAtop: return QPainter::CompositionMode_DestinationAtop;
    case CGBlendMode::xor_: return QPainter::CompositionMode_Xor;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPen makePen(const CGColor& color, const StrokeStyle& style) {
    // Both tables are indexed by the value of the enumerator, so their order has to follow that of
    // `CGLineCap` and `CGLineJoin`.
    constexpr Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    constexpr Qt::PenJoinStyle joins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    // A miter is never shorter than the line is wide, so a limit of 1 or less rules out every
    // corner.
    const bool alwaysBevels = style.join == CGLineJoin::miter && style.miterLimit <= 1;
    QPen pen(toQt(color), style.width, Qt::SolidLine, caps[static_cast<int>(style.cap)],
             alwaysBevels ? Qt::BevelJoin : joins[static_cast<int>(style.join)]);
    pen.setMiterLimit(style.miterLimit);
    // An empty list, or one with nothing but zeros, leaves the line solid.
    if (std::accumulate(style.dashes.begin(), style.dashes.end(), 0.0) > 0) {
        // Qt counts in line widths, wants pairs, and leaves out a dash of no length instead of drawing its caps.
        QList<qreal> pattern;
        for (const CGFloat length : style.dashes)
            pattern.append(std::fmax(length / style.width, 0.001));
        // An odd list is repeated to make pairs: 4, 2, 1 becomes 4, 2, 1, 4, 2, 1, which looks the
        // same along the line.
        pen.setDashPattern(pattern.size() % 2 ? pattern + pattern : pattern);
        pen.setDashOffset(style.dashPhase / style.width);
    }
    return pen;
}

void fillWithGradient(QPainter* painter, const CGPath& path, QGradient shape, const CGGradient& gradient,
                      const QTransform& transform = {}) {
    const std::size_t count = gradient.colors.size();
    if (!painter || count == 0)
        return;
    // Qt keeps one colour a location, so stops that coincide are moved a hair apart.
    constexpr CGFloat hair = 1e-6;
    QGradientStops stops;
    for (std::size_t i = 0; i < count; ++i) {
        const CGFloat even = count > 1 ? static_cast<CGFloat>(i) / static_cast<CGFloat>(count - 1) : 0;
        const CGFloat wanted = gradient.locations.size() == count ? gradient.locations[i] : even;
        const CGFloat earliest = stops.isEmpty() ? 0 : stops.last().first + hair;
        // Leaves a hair for each stop still to come, so that none is pushed beyond 1. Two stops
        // that both want 1 land at 0.999999 and 1; two that want 0.5 land at 0.5 and 0.500001 if
        // others follow at 1.
        const CGFloat latest = 1 - hair * static_cast<CGFloat>(count - 1 - i);
        stops.append({std::fmin(std::fmax(wanted, earliest), latest), toQt(gradient.colors[i])});
    }
    shape.setStops(stops);
    QBrush brush(shape);
    brush.setTransform(transform);
    painter->fillPath(toQt(path), brush);
}

// Rounds up to whole pixels, but forgives a rounding error: 10.5 gives 11, and 100.0000001 gives
// 100. Negative sizes and those that aren't numbers give 0.
int pixelCount(CGFloat points, CGFloat scale) {
    constexpr CGFloat largestBitmapSide = 16384;
    return static_cast<int>(std::fmin(std::fmax(std::ceil(points * scale - 1e-6), 0), largestBitmapSide));
}

} // namespace

CGContext::Canvas::Sheet::Sheet(QRect area) : area(area), pixels(area.size(), QImage::Format_ARGB32_Premultiplied) {
    // An image that is empty or couldn't be allocated leaves the painter inactive, which
    // `Canvas::painter` reports as null. Otherwise the painter refers to `pixels`, so a sheet must
    // stay where it was built; the list sees to that.
    if (!pixels.isNull()) {
        pixels.fill(0);
        painter.begin(&pixels);
    }
}

// Doesn't clear the pixels, so drawing goes on top of what they hold.
CGContext::Canvas::Sheet::Sheet(QRect area, QImage borrowed) : area(area), pixels(std::move(borrowed)) {
    if (!pixels.isNull())
        painter.begin(&pixels);
}

std::unique_ptr<CGContext::Canvas> CGContext::Canvas::over(QImage& pixels, CGSize size, CGFloat scale) {
    // Opaque pixels are the same words in either format, and only this one lets every blend mode work.
    if (pixels.format() != QImage::Format_RGB32 && pixels.format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    auto canvas = std::make_unique<Canvas>();
    const QRect area(0, 0, pixels.width(), pixels.height());
    // This image only wraps the memory of `pixels` and doesn't own it. The caller has to keep that
    // memory for as long as the canvas is used.
    canvas->sheets.emplace_back(area, QImage(pixels.bits(), area.width(), area.height(), pixels.bytesPerLine(),
                                             QImage::Format_ARGB32_Premultiplied));
    canvas->state.clip = area;
    // Turns y over as well as scaling. With a height of 100 points at scale 2, y 0 maps to 200,
    // the bottom edge, and y 100 maps to 0.
    canvas->state.toDevice = {scale, 0, 0, -scale, 0, size.height * scale};
    return canvas;
}

// Lays the present state on the painter at each call, so callers needn't undo hints or transforms
// they set on it. Null means there is nothing to draw on, nothing left inside the clip, or a
// transform that flattens everything.
QPainter* CGContext::Canvas::painter(const CGAffineTransform& toDevice) {
    Sheet& sheet = sheets.back();
    if (!sheet.painter.isActive() || state.clip.isEmpty() || !toDevice.isInvertible())
        return nullptr;
    // The clip is set only when it differs from the last one applied. Since that record belongs to
    // one sheet's painter, it has to be reset whenever the top sheet changes. Qt maps a clip by
    // the painter's transform, hence the reset of the transform first.
    if (appliedClip != state.clip) {
        sheet.painter.resetTransform();
        sheet.painter.setClipRect(state.clip.translated(-sheet.area.topLeft()));
        appliedClip = state.clip;
    }
    // Device coordinates count from the corner of the bitmap, but a layer's pixels start at the
    // corner of its own area.
    sheet.painter.setTransform(
        toQt(toDevice.concatenating(CGAffineTransform::translation(-sheet.area.x(), -sheet.area.y()))));
    sheet.painter.setOpacity(state.alpha);
    sheet.painter.setCompositionMode(toQt(state.blendMode));
    sheet.painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, state.antialias);
    return &sheet.painter;
}

QRect CGContext::Canvas::devicePixels(const CGRect& rect) const {
    // The inset keeps a rounding error from claiming another pixel: an edge at 20.0000001 still
    // ends at 20, while one at 20.3 goes out to 21. Nothing outside the present clip is returned.
    return toQt(state.toDevice.apply(rect).insetBy(1e-6, 1e-6).intersection(fromQt(state.clip))).toAlignedRect();
}

CGContext::CGContext(CGSize size, CGFloat scale) : canvas_(std::make_unique<Canvas>()) {
    const QRect area(0, 0, pixelCount(size.width, scale), pixelCount(size.height, scale));
    canvas_->sheets.emplace_back(area);
    canvas_->state.clip = area;
    canvas_->state.toDevice = {scale, 0, 0, -scale, 0, size.height * scale};
}

CGContext::CGContext(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}

CGContext::~CGContext() = default;

CGImage CGContext::render(CGSize size, CGFloat scale, const std::function<void(CGContext&)>& draw) {
    CGContext context(size, scale);
    const NSGraphicsContext current(context);
    draw(context);
    auto& sheet = context.canvas_->sheets.front();
    if (sheet.painter.isActive())
        sheet.painter.end(); // So that the pixels are handed over, not copied.
    return context.makeImage();
}

CGImage CGContext::makeImage() const {
    // Takes the first sheet, so a layer still being drawn doesn't show in the image.
    return fromQt(canvas_->sheets.front().pixels);
}

void CGContext::saveGState() {
    canvas_->saved.push_back(canvas_->state);
}

void CGContext::restoreGState() {
    // A restore without a matching save changes nothing. The current path isn't part of the state
    // and comes through either way.
    if (canvas_->saved.empty())
        return;
    canvas_->state = std::move(canvas_->saved.back());
    canvas_->saved.pop_back();
}

void CGContext::concatenate(const CGAffineTransform& transform) {
    // The new transform acts first and the present one after it. After a move by 10 and then a
    // scaling by 2, x 5 goes to 10 and then to 20.
    canvas_->state.toDevice = transform.concatenating(canvas_->state.toDevice);
}

bool CGContext::isFlipped() const {
    return canvas_->state.isFlipped;
}

void CGContext::setFlipped(bool flipped) {
    canvas_->state.isFlipped = flipped;
}

void CGContext::orient(bool flipped, const CGRect& rect) {
    // Does nothing to the transform when y already runs the wanted way. Otherwise a rectangle from
    // y 10 to 30 keeps its place while its two edges change over.
    if (std::exchange(canvas_->state.isFlipped, flipped) != flipped)
        concatenate(CGAffineTransform::verticalFlip(rect));
}

CGFloat CGContext::scale() const {
    const auto& toDevice = canvas_->state.toDevice;
    // Measures how long a unit step along each axis becomes, so turning doesn't alter the result.
    // Where the axes differ the larger counts: 3 by 2 gives 3.
    return std::max(std::hypot(toDevice.a, toDevice.b), std::hypot(toDevice.c, toDevice.d));
}

CGRect CGContext::alignedToPixels(const CGRect& rect) const {
    const auto& toDevice = canvas_->state.toDevice;
    if (!toDevice.isAxisAligned() || !toDevice.isInvertible() || rect.isEmpty())
        return rect;
    // A little over a half, so that an edge meant to lie at 2.5 still goes up to 3 when arithmetic
    // has left it slightly short.
    const auto nearest = [](CGFloat value) { return std::floor(value + 0.5001); };
    const CGRect exact = toDevice.apply(rect);
    const CGPoint corner{nearest(exact.minX()), nearest(exact.minY())};
    // The edges are rounded, not the size, so rectangles that share an edge still share it
    // afterwards. From 10.3 to 20.6 becomes 10 to 21, which is 11 wide.
    const CGSize size{std::max(nearest(exact.maxX()) - corner.x, 1.0), std::max(nearest(exact.maxY()) - corner.y, 1.0)};
    return toDevice.inverted().apply(CGRect{corner, size});
}

void CGContext::setFillColor(const CGColor& color) {
    canvas_->state.fillColor = color;
}

void CGContext::setStrokeColor(const CGColor& color) {
    canvas_->state.strokeColor = color;
}

void CGContext::setLineWidth(CGFloat width) {
    canvas_->state.stroke.width = width;
}

void CGContext::setLineCap(CGLineCap cap) {
    canvas_->state.stroke.cap = cap;
}

void CGContext::setLineJoin(CGLineJoin join) {
    canvas_->state.stroke.join = join;
}

void CGContext::setMiterLimit(CGFloat limit) {
    canvas_->state.stroke.miterLimit = limit;
}

void CGContext::setLineDash(CGFloat phase, std::vector<CGFloat> lengths) {
    canvas_->state.stroke.dashPhase = phase;
    canvas_->state.stroke.dashes = std::move(lengths);
}

CGFloat CGContext::alpha() const {
    return canvas_->state.alpha;
}

void CGContext::setAlpha(CGFloat alpha) {
    // `fmax` prefers a number to one that isn't, so NaN becomes 0.
    canvas_->state.alpha = std::fmin(std::fmax(alpha, 0), 1);
}

void CGContext::setBlendMode(CGBlendMode mode) {
    canvas_->state.blendMode = mode;
}

void CGContext::setShouldAntialias(bool antialias) {
    canvas_->state.antialias = antialias;
}

void CGContext::addPath(const CGPath& path) {
    // The points are kept untransformed. The transform in force when the path is painted applies
    // to all of it.
    canvas_->path.addPath(path);
}

void CGContext::fillPath(CGPathFillRule rule) {
    // The exchange empties the current path even if nothing can be painted.
    fill(std::exchange(canvas_->path, {}), canvas_->state.fillColor, rule);
}

void CGContext::strokePath() {
    stroke(std::exchange(canvas_->path, {}), canvas_->state.strokeColor, canvas_->state.stroke);
}

void CGContext::fill(const CGRect& rect) {
    const auto& state = canvas_->state;
    if (!state.toDevice.isAxisAligned())
        return fill(CGPath::rect(rect), state.fillColor);
    // The rectangle is mapped here, so the painter below is asked for with the identity. Upright
    // rectangles stay rectangles under such a transform; turned ones have gone through a path
    // above.
    const QRectF exact = toQt(state.toDevice.apply(rect).intersection(fromQt(state.clip)));
    if (QPainter* painter = canvas_->painter({})) {
        // Edges that lie between pixels go to Qt as whole numbers. A rectangle starting at 10.5
        // keeps its fraction, and so its half-covered edge.
        const QRect whole = exact.toRect();
        if (QRectF(whole.translated(1, 1)) == exact.translated(1, 1)) // Qt's fuzzy comparison fails at zero.
            painter->fillRect(whole, toQt(state.fillColor));
        else
            painter->fillRect(exact, toQt(state.fillColor));
    }
}

void CGContext::fill(const CGPath& path, const CGColor& color, CGPathFillRule rule) {
    if (QPainter* painter = canvas_->painter())
        painter->fillPath(toQt(path, rule), toQt(color));
}

void CGContext::stroke(const CGPath& path, const CGColor& color, const StrokeStyle& style) {
    QPainter* painter = canvas_->painter();
    // Written so that a width that isn't a number is turned away too.
    if (!painter || !(style.width > 0))
        return;
    // Qt draws a line of a pixel or less by a quick method that ignores caps and joins, and draws a thinner line a
    // whole pixel wide. At exactly a pixel that shows no more than smoothing does; a thinner line is filled instead.
    const CGFloat pixels = style.width * scale();
    if (const QPen pen = makePen(color, style); pixels > 1 || std::abs(pixels - 1) < 0.01)
        painter->strokePath(toQt(path), pen);
    else
        // Curves are flattened to a quarter of a pixel first: offsetting them is far slower, and looks no different.
        painter->fillPath(QPainterPathStroker(pen).createStroke(toQt(path.flattened(0.25 / scale()))), pen.brush());
}

void CGContext::fillLinearGradient(const CGPath& path, const CGGradient& gradient, CGPoint start, CGPoint end) {
    fillWithGradient(canvas_->painter(), path, QLinearGradient(toQt(start), toQt(end)), gradient);
}

void CGContext::fillRadialGradient(const CGPath& path, const CGGradient& gradient, CGPoint center, CGSize radii) {
    // The gradient is a unit circle that the brush stretches into an ellipse. With radii 40 and 20
    // around (100, 50), its rim point (1, 0) lands at (140, 50). Empty radii would leave nothing
    // to stretch.
    if (!radii.isEmpty())
        fillWithGradient(canvas_->painter(), path, QRadialGradient(0, 0, 1), gradient,
                         {radii.width, 0, 0, radii.height, center.x, center.y});
}

void CGContext::draw(const CGImage& image, const CGRect& rect) {
    if (!image || rect.isEmpty())
        return;
    const SavedState saved(*this);
    // The rows of an image run down, so y has to run down within `rect` as well. `saved` undoes
    // this at the end.
    orient(true, rect);
    // Maps image pixels to points and then to the device. An image 200 pixels wide in a rectangle
    // of 100 points has a factor of 0.5, which a context at scale 2 brings back to 1, pixel for
    // pixel.
    CGAffineTransform toDevice =
        CGAffineTransform{rect.width() / image.width(), 0, 0, rect.height() / image.height(), rect.minX(), rect.minY()}
            .concatenating(canvas_->state.toDevice);
    const bool isPixelForPixel =
        toDevice.isAxisAligned() && std::abs(toDevice.a - 1) < 1e-6 && std::abs(toDevice.d - 1) < 1e-6;
    // Moves the image to the nearest whole pixel, from 10.3 to 10 for instance, so that its pixels
    // fall exactly on those of the sheet.
    if (isPixelForPixel)
        toDevice = CGAffineTransform::translation(std::round(toDevice.tx), std::round(toDevice.ty));
    if (QPainter* painter = canvas_->painter(toDevice)) {
        // Smoothing has nothing to do pixel for pixel, but asking for it keeps Qt from blending the rows straight
        // over and sends each span through its general path, spread over its threads.
        if (isPixelForPixel)
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(QPointF(), image.storage()->pixels);
    }
}

void CGContext::clip(const CGRect& rect) {
    // `devicePixels` cuts the result to the present clip, so clipping can only narrow it until the
    // state is restored. Under a turned transform the bounding box is what clips.
    canvas_->state.clip = canvas_->devicePixels(alignedToPixels(rect));
}

CGRect CGContext::boundingBoxOfClipPath() const {
    return canvas_->state.toDevice.inverted().apply(fromQt(canvas_->state.clip));
}

void CGContext::drawTransparencyLayer(const CGRect& rect, const std::function<void()>& draw) {
    // The layer is no larger than what the clip lets through, and with nothing visible `draw`
    // isn't called at all.
    const QRect area = canvas_->devicePixels(rect);
    if (area.isEmpty())
        return;
    canvas_->sheets.emplace_back(area);
    canvas_->appliedClip.reset();
    {
        // The new sheet starts with full alpha and normal blending, since the outer values are
        // meant for the layer as a whole. They and the outer clip have to be back before the sheet
        // is painted below, hence the inner scope.
        const SavedState saved(*this);
        canvas_->state.clip = area;
        setAlpha(1);
        setBlendMode(CGBlendMode::normal);
        draw();
    }
    std::list<Canvas::Sheet> finished;
    // Taking the sheet off the stack makes `painter` choose the one beneath, while `finished`
    // keeps the pixels alive until they are drawn.
    finished.splice(finished.end(), canvas_->sheets, std::prev(canvas_->sheets.end()));
    canvas_->appliedClip.reset();
    // `area` is in device pixels already, so the sheet is placed with the identity.
    if (QPainter* painter = canvas_->painter({}))
        painter->drawImage(area.topLeft(), finished.front().pixels);
}

} // namespace orvane

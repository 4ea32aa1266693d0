/*
 * Paints through a rounded outline without a separate sheet for the content: it copies the pixels
 * near the corners, lets the caller paint over them, then blends the copies back by how much of
 * each pixel the outline leaves uncovered. `fringeOf` picks the areas to copy, and the copies have
 * to be taken before `paint` runs, because it overwrites those pixels.
 */
#include "platform/layers/private/RoundedClip.h"

#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"

namespace orvane {
namespace {

/// The pixels of the clip that the outline may not cover wholly.
QRegion fringeOf(const CGContext::Canvas& canvas, const CGRect& box, CGFloat radius) {
    // Under a rotation or skew the corner squares become slanted shapes, so the whole box counts
    // as fringe.
    if (!canvas.state.toDevice.isAxisAligned())
        return canvas.devicePixels(box);
    // A region merges squares that overlap, as they do on a small box, so no pixel is blended
    // twice.
    QRegion corners;
    for (const CGFloat x : {box.minX(), box.maxX() - radius}) {
        for (const CGFloat y : {box.minY(), box.maxY() - radius})
            corners += canvas.devicePixels({x, y, radius, radius});
    }
    return corners;
}

} // namespace

void paintInsideCorners(CGContext& context, const CGPath& outline, CGFloat radius, const std::function<void()>& paint) {
    CGContext::Canvas& canvas = context.canvas();
    const CGContext::Canvas::Sheet& sheet = canvas.sheets.back();
    std::vector<std::pair<QRect, QImage>> corners;
    for (const QRect& area : fringeOf(canvas, outline.boundingBox(), radius))
        corners.emplace_back(area, sheet.pixels.copy(area.translated(-sheet.area.topLeft())));

    paint();
    if (corners.empty())
        return;

    // Each pixel is mixed from before and after, by how much of it the outline covers.
    const QPainterPath shape = toQt(outline.applying(canvas.state.toDevice));
    for (auto& [area, before] : corners) {
        CGContext::Canvas::Sheet coverage(area);
        QPainter* painter = canvas.painter({});
        if (!painter || before.isNull() || coverage.pixels.isNull())
            continue;
        coverage.painter.setRenderHint(QPainter::Antialiasing);
        coverage.painter.fillPath(shape.translated(-area.topLeft()), Qt::black);
        // Where the coverage is 0.25, the copy keeps 0.75 of itself and the new paint 0.25, and
        // `Plus` adds the two up to full strength.
        QPainter eraser(&before);
        eraser.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        eraser.drawImage(QPoint(), coverage.pixels);

        painter->setOpacity(1);
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->drawImage(area.topLeft(), coverage.pixels);
        painter->setCompositionMode(QPainter::CompositionMode_Plus);
        painter->drawImage(area.topLeft(), before);
    }
}

} // namespace orvane

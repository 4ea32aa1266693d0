#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/CGPath.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/text/NSFont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>

namespace orvane {

struct CGImage::Storage {
    QImage pixels;
};

struct CGPath::Converted {
    QPainterPath path;
    /// Of the points and the control points, which hold the curves between them.
    CGRect controlBounds;
};

inline QPointF toQt(CGPoint point) {
    return {point.x, point.y};
}

inline QRectF toQt(const CGRect& rect) {
    return {rect.minX(), rect.minY(), rect.width(), rect.height()};
}

inline QTransform toQt(const CGAffineTransform& transform) {
    return {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
}

inline CGPoint fromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline CGRect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// Bytes that are not UTF-8 become replacement characters.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQt(const NSColor& color);
QPainterPath toQt(const std::vector<CGPath::Element>& elements);
/// Converted once for all copies of the path.
QPainterPath toQt(const CGPath& path, CGPathFillRule rule = CGPathFillRule::winding);
QFont toQt(const NSFont& font);
QImage toQt(const CGImage& image);
CGImage fromQt(const QImage& image);

} // namespace orvane

#include "platform/graphics/private/QtConversions.h"

#include <cmath>

namespace orvane {

QColor toQt(const NSColor& color) {
    const auto unit = [](CGFloat value) { return static_cast<float>(std::fmin(std::fmax(value, 0), 1)); };
    const auto [red, green, blue, alpha] = color.resolved();
    return QColor::fromRgbF(unit(red), unit(green), unit(blue), unit(alpha));
}

QPainterPath toQt(const CGPath& path, CGPathFillRule rule) {
    QPainterPath converted = path.converted().path;
    if (rule == CGPathFillRule::evenOdd)
        converted.setFillRule(Qt::OddEvenFill);
    return converted;
}

QPainterPath toQt(const std::vector<CGPath::Element>& elements) {
    using enum CGPath::Element::Kind;
    QPainterPath converted;
    converted.reserve(static_cast<int>(elements.size()) * 3);
    converted.setFillRule(Qt::WindingFill);
    QPointF start;
    bool followsMove = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto& element = elements[i];
        QPointF point = toQt(element.point);
        // Qt takes a subpath that ends where it began for a closed one, and would join its ends instead of capping
        // them.
        const bool endsSubpath = i + 1 == elements.size() || elements[i + 1].kind == move;
        if (element.kind == move)
            start = point;
        else if (endsSubpath && point == start)
            point += ((element.kind == curve ? toQt(element.control2) : converted.currentPosition()) - point) * 1e-5;
        // Qt drops a line of no length, which with a round cap is how a dot is drawn.
        if (element.kind == line && followsMove && point == converted.currentPosition())
            point.rx() += 0.001;
        switch (element.kind) {
        case move: converted.moveTo(point); break;
        case line: converted.lineTo(point); break;
        case curve: converted.cubicTo(toQt(element.control1), toQt(element.control2), point); break;
        case close: converted.closeSubpath(); break;
        }
        followsMove = element.kind == move;
    }
    return converted;
}

QFont toQt(const NSFont& font) {
    QFont converted(QStringList{QStringLiteral("Inter"), QStringLiteral("sans-serif")});
    converted.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    // Slight hinting leaves the advances alone, so a text measures the same at every scale.
    converted.setHintingPreference(QFont::PreferVerticalHinting);
    converted.setPixelSize(static_cast<int>(std::lround(std::fmin(std::fmax(font.pointSize, 1), 1000))));
    converted.setWeight(static_cast<QFont::Weight>(font.weight));
    converted.setItalic(font.isItalic);
    return converted;
}

QImage toQt(const CGImage& image) {
    return image ? image.storage()->pixels : QImage();
}

CGImage fromQt(const QImage& image) {
    if (image.isNull())
        return {};
    return CGImage(std::make_shared<CGImage::Storage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

} // namespace orvane

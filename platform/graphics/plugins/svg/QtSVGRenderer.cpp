// The one source of the library that platform/graphics loads to parse and draw SVG. It alone links QtSvg.
#include "platform/graphics/private/SVGRenderer.h"

#include <QSvgRenderer>

namespace orvane {
namespace {

class QtSVGRenderer final : public SVGRenderer {
public:
    explicit QtSVGRenderer(const QByteArray& source) : renderer_(source) {}

    bool isValid() const override { return renderer_.isValid(); }
    QSizeF defaultSize() const override { return renderer_.defaultSize(); }
    void render(QPainter& painter, const QRectF& bounds) override { renderer_.render(&painter, bounds); }

private:
    QSvgRenderer renderer_;
};

} // namespace
} // namespace orvane

extern "C" __attribute__((visibility("default"))) orvane::SVGRenderer* orvaneParseSVG(const QByteArray& source) {
    return new orvane::QtSVGRenderer(source);
}

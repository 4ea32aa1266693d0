#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;

namespace orvane {

/// A parsed SVG picture. What parses and draws them is a library of its own, loaded when the first picture is read:
/// a window is on the desktop before it needs one, and the program starts the sooner for not loading it first.
class SVGRenderer {
public:
    /// Parses `source`. Never null; a source that is no picture gives one that isn't valid.
    static std::unique_ptr<SVGRenderer> parse(const QByteArray& source);

    SVGRenderer() = default;
    virtual ~SVGRenderer() = default;
    SVGRenderer(const SVGRenderer&) = delete;
    SVGRenderer& operator=(const SVGRenderer&) = delete;

    virtual bool isValid() const = 0;
    virtual QSizeF defaultSize() const = 0;
    /// Draws the whole picture stretched over `bounds`.
    virtual void render(QPainter& painter, const QRectF& bounds) = 0;
};

/// What the library holds under `parseSVGSymbol`: a new picture, which the caller owns.
using ParseSVG = SVGRenderer*(const QByteArray& source);
inline constexpr const char* parseSVGSymbol = "orvaneParseSVG";

} // namespace orvane

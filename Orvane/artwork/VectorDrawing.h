#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

#include <optional>
#include <string_view>
#include <variant>

namespace orvane {

/// A picture as data: layers of path text, each with one paint. It serves as the drawing handler of a vector image.
struct VectorDrawing {
    /// A shape, as `parsePathText` reads it, and where its origin lies on the grid. The text must be a literal.
    struct Figure {
        std::string_view path;
        CGPoint origin;
    };

    // In both paints, `color` is a position in the image's colours, and what is unset stays as the context has it.

    /// How a figure's outline is drawn.
    struct Stroke {
        enum class Pattern { solid, dashed };

        std::size_t color = 0;
        /// At scale 1. The dashes don't follow the scale.
        CGFloat width = 1.5;
        std::optional<CGLineCap> cap;
        std::optional<CGLineJoin> join;
        std::optional<CGFloat> miterLimit;
        std::optional<Pattern> pattern;
        std::optional<CGFloat> alpha;
    };

    /// How a figure is filled.
    struct Fill {
        std::size_t color = 0;
        CGPathFillRule rule = CGPathFillRule::winding;
        std::optional<CGFloat> alpha;
    };

    /// Figures that are painted as one path, so that a translucent colour is no darker where they cross.
    struct Layer {
        std::vector<Figure> figures;
        std::variant<Stroke, Fill> paint;
    };

    /// The grid of a drawing whose points are fractions of the canvas.
    static constexpr CGSize fractions{1, 1};

    /// The extent of the coordinates, from the lower left corner. It is stretched over the rectangle drawn into.
    CGSize grid;
    std::vector<Layer> layers;

    /// Draws nothing and always succeeds, with or without a context.
    static VectorDrawing blank() { return {fractions, {}}; }

    /// The path of one of the layers as it lies in `rect`.
    CGPath path(const Layer& layer, const CGRect& rect) const;

    /// Paints into the current context and leaves its graphics state changed. Paints nothing and returns false when
    /// there is no context or `colors` is too short.
    bool operator()(const CGRect& rect, const BRXVectorImage::Colors& colors, CGFloat scale) const;
};

} // namespace orvane

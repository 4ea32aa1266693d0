#pragma once

#include "platform/graphics/CGGradient.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/CGPath.h"
#include "platform/graphics/StrokeStyle.h"

#include <functional>

namespace orvane {

enum class CGBlendMode {
    normal,
    multiply,
    screen,
    overlay,
    darken,
    lighten,
    plusLighter,
    clear,
    copy,
    sourceIn,
    sourceOut,
    sourceAtop,
    destinationOver,
    destinationIn,
    destinationOut,
    destinationAtop,
    xor_,
};

/// Draws into a bitmap. Coordinates are points with y up, unless the context is flipped.
///
/// Colours, line style, alpha, blend mode, transform and clip are the graphics state, and stay as set until
/// `restoreGState`. Painting the current path uses it up.
class CGContext {
public:
    /// Saves the graphics state, and restores it at the end of the scope.
    class SavedState {
    public:
        explicit SavedState(CGContext& context) : context_(context) { context_.saveGState(); }
        ~SavedState() { context_.restoreGState(); }
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;

    private:
        CGContext& context_;
    };

    /// A clear bitmap of `size` points at `scale` pixels a point.
    CGContext(CGSize size, CGFloat scale);
    ~CGContext();

    /// What `draw` paints into a new context, which is the current one meanwhile.
    static CGImage render(CGSize size, CGFloat scale, const std::function<void(CGContext&)>& draw);
    CGImage makeImage() const;

    void saveGState();
    void restoreGState();

    void concatenate(const CGAffineTransform& transform);
    void translateBy(CGFloat x, CGFloat y) { concatenate(CGAffineTransform::translation(x, y)); }
    void scaleBy(CGFloat x, CGFloat y) { concatenate(CGAffineTransform::scale(x, y)); }
    void rotateBy(CGFloat radians) { concatenate(CGAffineTransform::rotation(radians)); }
    /// Whether y runs down. Images and text are drawn upright either way.
    bool isFlipped() const;
    /// Says which way y runs after the transform has been changed.
    void setFlipped(bool flipped);
    /// Makes y run up or down, keeping `rect` in its place.
    void orient(bool flipped, const CGRect& rect);
    /// Pixels a point.
    CGFloat scale() const;
    /// The nearest rectangle whose edges lie between pixels, at least one pixel wide and high.
    CGRect alignedToPixels(const CGRect& rect) const;

    void setFillColor(const CGColor& color);
    void setStrokeColor(const CGColor& color);
    void setLineWidth(CGFloat width);
    void setLineCap(CGLineCap cap);
    void setLineJoin(CGLineJoin join);
    void setMiterLimit(CGFloat limit);
    void setLineDash(CGFloat phase, std::vector<CGFloat> lengths);
    CGFloat alpha() const;
    void setAlpha(CGFloat alpha);
    void setBlendMode(CGBlendMode mode);
    void setShouldAntialias(bool antialias);

    void addPath(const CGPath& path);
    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void strokePath();
    void fill(const CGRect& rect);
    /// Fill or stroke one path in a colour, leaving the state and the current path alone.
    void fill(const CGPath& path, const CGColor& color, CGPathFillRule rule = CGPathFillRule::winding);
    void stroke(const CGPath& path, const CGColor& color, const StrokeStyle& style);
    /// The end colours go on beyond `start` and `end`.
    void fillLinearGradient(const CGPath& path, const CGGradient& gradient, CGPoint start, CGPoint end);
    void fillRadialGradient(const CGPath& path, const CGGradient& gradient, CGPoint center, CGSize radii);
    void draw(const CGImage& image, const CGRect& rect);

    /// Clips to whole pixels. For a smooth edge, fill a path or mask a transparency layer.
    void clip(const CGRect& rect);
    CGRect boundingBoxOfClipPath() const;

    /// Collects what `draw` paints inside `rect` on a clear sheet, and then paints that as one, with the present alpha
    /// and blend mode.
    void drawTransparencyLayer(const CGRect& rect, const std::function<void()>& draw);

    struct Canvas;
    /// For the rest of the platform layer: draws into pixels that someone else keeps.
    explicit CGContext(std::unique_ptr<Canvas> canvas);
    Canvas& canvas() const { return *canvas_; }

private:
    std::unique_ptr<Canvas> canvas_;
};

} // namespace orvane

#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// A layer that fills and strokes a path, which may reach beyond its bounds.
class CAShapeLayer : public CALayer {
public:
    const CGPath& path() const { return shape_.path; }
    /// A new path shows at once, unless an animation of "path" is added.
    void setPath(const CGPath& path) { change(shape_.path, path); }
    /// Black at first. Clear for no fill.
    const CGColor& fillColor() const { return shape_.fillColor; }
    void setFillColor(const CGColor& color) { change(shape_.fillColor, color, "fillColor"); }
    void setFillRule(CGPathFillRule rule) { change(shape_.fillRule, rule); }

    const CGColor& strokeColor() const { return shape_.strokeColor; }
    void setStrokeColor(const CGColor& color) { change(shape_.strokeColor, color, "strokeColor"); }
    /// Where the stroked stretch ends, as a fraction of the path's length. It starts at `strokeStart`, which only an
    /// animation moves from 0.
    void setStrokeEnd(CGFloat end) { change(shape_.strokeEnd, end, "strokeEnd"); }

    CGFloat lineWidth() const { return shape_.line.width; }
    void setLineWidth(CGFloat width) { change(shape_.line.width, width, "lineWidth"); }
    void setLineCap(CGLineCap cap) { change(shape_.line.cap, cap); }
    void setLineJoin(CGLineJoin join) { change(shape_.line.join, join); }
    void setLineDashPattern(const std::vector<CGFloat>& lengths) { change(shape_.line.dashes, lengths); }
    void setLineDashPhase(CGFloat phase) { change(shape_.line.dashPhase, phase, "lineDashPhase"); }

protected:
    Property property(std::string_view keyPath) override;
    Ref<CALayer> copyForPresentation() const override;
    void paintContent(CGContext& context) const override;
    CGRect contentExtent() const override;

private:
    struct Shape {
        CGPath path;
        CGColor fillColor = CGColor::black();
        CGPathFillRule fillRule = CGPathFillRule::winding;
        CGColor strokeColor;
        CGFloat strokeStart = 0;
        CGFloat strokeEnd = 1;
        StrokeStyle line;
    };

    Shape shape_;
};

} // namespace orvane

#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// A radial gradient is an ellipse around the start point; the end point is a corner of its bounding box.
enum class CAGradientLayerType { axial, radial };

/// A layer that fills its bounds, with their rounded corners, with a gradient. Without colours it draws none.
class CAGradientLayer : public CALayer {
public:
    const std::vector<CGColor>& colors() const { return fill_.gradient.colors; }
    void setColors(const std::vector<CGColor>& colors) { change(fill_.gradient.colors, colors, "colors"); }
    /// One for each colour. Otherwise the colours are spread evenly.
    const std::vector<CGFloat>& locations() const { return fill_.gradient.locations; }
    void setLocations(const std::vector<CGFloat>& locations) {
        change(fill_.gradient.locations, locations, "locations");
    }
    /// Both points count from 0 to 1 across the bounds. At first the gradient runs from low y to high y.
    void setStartPoint(CGPoint point) { change(fill_.startPoint, point, "startPoint"); }
    void setEndPoint(CGPoint point) { change(fill_.endPoint, point, "endPoint"); }
    void setType(CAGradientLayerType type) { change(fill_.type, type); }

protected:
    Property property(std::string_view keyPath) override;
    Ref<CALayer> copyForPresentation() const override;
    void paintContent(CGContext& context) const override;

private:
    struct Fill {
        CGGradient gradient;
        CGPoint startPoint{0.5, 0};
        CGPoint endPoint{0.5, 1};
        CAGradientLayerType type = CAGradientLayerType::axial;
    };

    Fill fill_;
};

} // namespace orvane

#pragma once

#include "Orvane/dashboard/charts/BRGraphDataRange.h"
#include "Orvane/dashboard/charts/BRGraphShapeLayerBase.h"

namespace orvane {

/// Draws a series as a smoothed line through its points, closed down to the bottom edge unless told otherwise. The
/// stroke stays inside the layer. The path is built again whenever the frame, the series or the shape's options
/// change; a new range or line width shows from the next of those.
///
/// - Shows: the series' curve, stroked in "strokeColor" and filled below in "fillColor".
/// - States: none; it neither hovers nor selects.
/// - Keys: none.
/// - Accessibility: none of its own; its chart view speaks for it.
/// - Reports: none.
/// - Owner: the chart view whose member it is, which is its delegate.
class BRAreaGraphLayer : public BRGraphShapeLayerBase {
public:
    /// How far the curve's control points reach, as a share of the x step between neighbours. 0 or less draws
    /// straight lines.
    double smoothness() const { return smoothness_; }
    void setSmoothness(double smoothness) { smoothness_ = smoothness; }
    const BRGraphDataRange& range() const { return range_; }
    void setRange(const BRGraphDataRange& range) { range_ = range; }
    /// Closes the path down to the bottom edge.
    bool isClosed() const { return isClosed_; }
    void setClosed(bool closed) { isClosed_ = closed; }
    /// Starts the path at the layer's origin rather than at the first point.
    bool startsFromZero() const { return startsFromZero_; }
    void setStartsFromZero(bool startsFromZero) { startsFromZero_ = startsFromZero; }

    /// A point whose x is not past the one before it is left out, not sorted in.
    virtual void buildAreaPath();

    void setFrame(const CGRect& frame) override;
    void dataDidChange() override;
    /// Strokes in "strokeColor" and fills with "fillColor", dark and light grey without them.
    void styleDidChange() override;

private:
    double smoothness_ = 0.25;
    BRGraphDataRange range_;
    bool isClosed_ = true;
    bool startsFromZero_ = true;
};

} // namespace orvane

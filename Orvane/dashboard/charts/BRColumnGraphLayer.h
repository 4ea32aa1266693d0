#pragma once

#include "Orvane/dashboard/charts/BRGraphDataRange.h"
#include "Orvane/dashboard/charts/BRGraphLayerBase.h"
#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// Draws a series as a row of columns, one sublayer a sample, styled wholly by the view's style keys. With
/// "selectable" set the pointer hovers and clicks select them.
///
/// Each layout sets the columns down at their smallest and lets them grow to their heights, with the platform's
/// implicit animation unless "animatesDataChanges" is false. Geometry keys take effect at the next layout.
///
/// - Shows: one column a sample, as high as its value within the range, in "fillColor".
/// - States: the column under the pointer in "hoverFillColor", the selected one in "selectedFillColor"; only with
///   "selectable" set does the pointer change them.
/// - Keys: none.
/// - Accessibility: none of its own; its chart view speaks for it.
/// - Reports: to its delegate, the column that the pointer moves over and the one a click selects, and that the width
///   it needs has changed.
/// - Owner: the chart view whose member it is, which is its delegate.
class BRColumnGraphLayer : public BRGraphLayerBase {
public:
    /// Only its y part maps the samples to heights.
    const BRGraphDataRange& range() const { return range_; }
    void setRange(const BRGraphDataRange& range) { range_ = range; }

    /// "fillColor", else light grey.
    virtual NSColor fillColor();
    /// "hoverFillColor", else the fill colour.
    virtual NSColor hoverFillColor();
    /// "selectedFillColor", else the hover fill colour.
    virtual NSColor selectedFillColor();
    /// "cornerMask", else all corners.
    virtual CACornerMask cornerMask();
    /// The width that the columns need with this column and space width, each taken from the styles when not given.
    /// None without a column width.
    virtual std::optional<double> requiredWidth(std::optional<double> columnWidth = std::nullopt,
                                                std::optional<double> spaceWidth = std::nullopt);

    void reload() override;
    void styleDidChange() override;
    /// An index out of range changes nothing. The host isn't called back.
    void select(std::optional<int> index) override;
    void hover(std::optional<int> index) override;
    void dataDidChange() override;
    /// Clears the hover without calling the host back.
    void pointerExited() override;
    void pointerMoved(CGPoint to) override;
    void pointerDown(CGPoint at) override;

protected:
    void layoutSublayers() override;

private:
    /// A column is drawn by its frame, background, border and corners alone.
    class ColumnLayer final : public CAShapeLayer {
    public:
        int index = 0;
        double value = 0;
    };

    /// In order of the columns, which may run from the last sample.
    std::vector<BRGraphPoint> orderedPoints();
    void applyColumnColors(ColumnLayer* column);
    /// The column that the layer's hit test finds at a point of the layer.
    Ref<ColumnLayer> columnAt(CGPoint point);
    void setReference(Ref<ColumnLayer>& reference, Ref<ColumnLayer> column);

    BRGraphDataRange range_;
    double defaultSpaceWidth_ = 4.0;
    std::vector<Ref<ColumnLayer>> columnLayers_;
    Ref<ColumnLayer> hoveredLayer_;
    Ref<ColumnLayer> selectedLayer_;
};

} // namespace orvane

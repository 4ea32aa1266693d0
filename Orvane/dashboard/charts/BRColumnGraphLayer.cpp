/*
 * Draws a series as rounded columns, keeping one sublayer per point and restyling it in place. New
 * data goes through dataDidChange(), which matches the columns to the points and stores their
 * values; layoutSublayers() later sizes them from the normalised points. applyColumnColors()
 * derives a column's colours from its value and from whether it is the hovered or selected layer,
 * so it must run again after one of these changes. Styles are asked of the delegate at each use,
 * and indices count columns in drawn order.
 */
#include "Orvane/dashboard/charts/BRColumnGraphLayer.h"

#include "host/BrenvaUIKit/settings/BRXCornerSettings.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>
#include <cmath>

namespace orvane {

using Key = BRGraphStyleAttributeName;

NSColor BRColumnGraphLayer::fillColor() {
    return colorStyle(Key::fillColor).value_or(NSColor::lightGray());
}

// The fallback calls the virtual fillColor(), so a subclass that overrides it also changes the
// hover colour and, through selectedFillColor(), the selected one.
NSColor BRColumnGraphLayer::hoverFillColor() {
    return colorStyle(Key::hoverFillColor).value_or(fillColor());
}

NSColor BRColumnGraphLayer::selectedFillColor() {
    return colorStyle(Key::selectedFillColor).value_or(hoverFillColor());
}

CACornerMask BRColumnGraphLayer::cornerMask() {
    const std::any value = styleValue(Key::cornerMask);
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. It points into `value`, which must therefore stay a local.
    const auto* mask = std::any_cast<CACornerMask>(&value);
    return mask ? *mask : cornerMasks::all;
}

std::optional<double> BRColumnGraphLayer::requiredWidth(std::optional<double> columnWidth,
                                                        std::optional<double> spaceWidth) {
    const auto width = columnWidth ? columnWidth : doubleStyle(Key::columnWidth);
    if (!width)
        return std::nullopt;
    const double space = spaceWidth.value_or(doubleStyle(Key::spaceWidth).value_or(defaultSpaceWidth_));
    // With 5 columns of 10 and a space of 4 this makes 5 * 10 + 4 * 4 = 66; a margin of 5 then
    // adds 10.
    const auto count = static_cast<double>(columnLayers_.size());
    // With no columns there is no gap either.
    double result = count * std::max(*width, 0.0) + std::max(count - 1, 0.0) * space;
    if (const auto margin = doubleStyle(Key::leadingAndTrailingSpace))
        result += 2 * *margin;
    return result;
}

void BRColumnGraphLayer::reload() {
    setNeedsLayout();
    setNeedsDisplay();
    for (const auto& column : columnLayers_)
        applyColumnColors(column.get());
}

void BRColumnGraphLayer::styleDidChange() {
    setNeedsDisplay();
    for (const auto& column : columnLayers_)
        applyColumnColors(column.get());
}

void BRColumnGraphLayer::setReference(Ref<ColumnLayer>& reference, Ref<ColumnLayer> column) {
    // The reference is replaced before recolouring because applyColumnColors() compares against
    // it: the former column must no longer match. Holding it in `former` also keeps it alive until
    // it is recoloured.
    const Ref<ColumnLayer> former = std::exchange(reference, std::move(column));
    applyColumnColors(former.get());
    applyColumnColors(reference.get());
}

void BRColumnGraphLayer::select(std::optional<int> index) {
    if (!index)
        return setReference(selectedLayer_, nullptr);
    if (*index >= 0 && static_cast<std::size_t>(*index) < columnLayers_.size())
        setReference(selectedLayer_, columnLayers_[static_cast<std::size_t>(*index)]);
}

void BRColumnGraphLayer::hover(std::optional<int> index) {
    if (!index)
        return setReference(hoveredLayer_, nullptr);
    if (*index >= 0 && static_cast<std::size_t>(*index) < columnLayers_.size())
        setReference(hoveredLayer_, columnLayers_[static_cast<std::size_t>(*index)]);
}

std::vector<BRGraphPoint> BRColumnGraphLayer::orderedPoints() {
    std::vector<BRGraphPoint> points = data().points();
    // Reversed, the values 3, 7, 9 give column 0 the value 9, and the index told to the delegate
    // is that of the column, not of the sample.
    const bool reversed = boolStyle(Key::reversedValueOrder).value_or(false);
    if (reversed)
        std::ranges::reverse(points);
    return points;
}

void BRColumnGraphLayer::dataDidChange() {
    const std::vector<BRGraphPoint> points = orderedPoints();
    // Columns are added and removed at the end, so the surviving layers keep their places, and a
    // hover or selection on one of them stays at the same index with its new value.
    while (columnLayers_.size() < points.size()) {
        const auto column = make<ColumnLayer>();
        addSublayer(column);
        columnLayers_.push_back(column);
    }
    while (columnLayers_.size() > points.size()) {
        columnLayers_.back()->removeFromSuperlayer();
        columnLayers_.pop_back();
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        columnLayers_[i]->value = points[i].y;
        columnLayers_[i]->index = static_cast<int>(i);
    }
    setNeedsDisplay();
    // Must follow the loop above, since colour, border and visibility all depend on the stored
    // value.
    for (const auto& column : columnLayers_)
        applyColumnColors(column.get());
    setNeedsLayout();
}

void BRColumnGraphLayer::layoutSublayers() {
    BRGraphLayerBase::layoutSublayers();
    const double roundness = doubleStyle(Key::roundness).value_or(0);
    const double margin = doubleStyle(Key::leadingAndTrailingSpace).value_or(0);
    const bool useMinimum = boolStyle(Key::useRoundnessMinimumSize).value_or(true);
    const CACornerMask corners = cornerMask();
    const auto count = static_cast<double>(columnLayers_.size());
    const double gaps = std::max(count - 1, 0.0);
    const CGFloat width = bounds().width(), height = bounds().height();

    double columnWidth = 0, space = 0;
    if (const auto fixed = doubleStyle(Key::columnWidth)) {
        columnWidth = std::max(*fixed, 0.0);
        // A fixed column width makes the gap the remainder, whatever the space style says: 5
        // columns of 10 with a margin of 5 in a width of 100 leave (100 - 50 - 10) / 4 = 10. At
        // exactly requiredWidth() the gap comes out as the styled space.
        space = gaps > 0 ? (width - count * columnWidth - 2 * margin) / gaps : 0;
    } else {
        space = doubleStyle(Key::spaceWidth).value_or(defaultSpaceWidth_);
        // Rounded down to whole widths: 5 columns with gaps of 4 in 100 get floor(84 / 5) = 16.
        // The result is 0 when the gaps alone use up the width.
        columnWidth = count > 0 ? std::max(std::floor((width - gaps * space) / count), 0.0) : 0;
    }

    const auto normalised = normalisePoints(orderedPoints(), range_);
    // The points are read afresh here, so the smaller count keeps the index within both lists.
    const std::size_t shown = std::min(normalised.size(), columnLayers_.size());
    const CGFloat minimum = roundness * columnWidth;
    // The starting frames are set without animation, so that only the growth to the final height
    // below can be animated.
    CATransaction::withoutActions([&] {
        for (std::size_t i = 0; i < shown; ++i) {
            ColumnLayer& column = *columnLayers_[i];
            column.setFrame({margin + static_cast<double>(i) * (columnWidth + space), 0, columnWidth, minimum});
            // Reads the width back from the layer, so the frame has to be set first. A roundness
            // of 1 gives half the width, a full semicircle.
            column.setCornerRadius(roundness * column.bounds().width() * 0.5);
            column.setMaskedCorners(corners);
        }
    });
    for (std::size_t i = 0; i < shown; ++i) {
        ColumnLayer& column = *columnLayers_[i];
        const double share = normalised[i].y;
        // With roundness 0.5, width 10 and height 100 the minimum is 5, so a share of 0.5 gives 5
        // + 0.5 * 95 = 52.5, or 50 without the minimum. The cap matters when the minimum itself
        // exceeds the height.
        const CGFloat columnHeight =
            std::min(useMinimum ? minimum + share * (height - minimum) : share * height, height);
        column.setFrame({column.frame().origin, {columnWidth, columnHeight}});
        if (!graphStyleBool(styleValue(Key::animatesDataChanges)).value_or(true))
            column.removeAllAnimations();
    }
    if (BRGraphPresenterDelegate* delegate = presenterDelegate())
        delegate->presenterDidChangeSize();
}

void BRColumnGraphLayer::applyColumnColors(ColumnLayer* column) {
    if (!column)
        return;
    // Selection wins over hover when a column is both.
    const NSColor state = column == selectedLayer_.get()  ? selectedFillColor()
                          : column == hoveredLayer_.get() ? hoverFillColor()
                                                          : fillColor();
    const bool specialZero = boolStyle(Key::columnSpecialZero).value_or(false);
    const bool isEmpty = column->value <= 0;
    const auto threshold = doubleStyle(Key::criticalThreshold);
    const auto belowThreshold = colorStyle(Key::belowThresholdColor);

    NSColor background, border;
    CGFloat borderWidth = 0;
    // An empty column is drawn as an outline in its state colour if "columnSpecialZero" is set,
    // ahead of the threshold; otherwise it ends up hidden. The threshold is inclusive and
    // overrides the hover and selected colours: at 10, a value of 10 takes the threshold colour
    // and 11 doesn't.
    if (isEmpty && specialZero) {
        border = state;
        borderWidth = 1.5;
    } else if (threshold && column->value <= *threshold && belowThreshold) {
        background = *belowThreshold;
    } else {
        background = state;
    }
    column->setBackgroundColor(background);
    // Border and visibility switch at once, while the background, set outside this block, is left
    // to the platform's implicit animation.
    CATransaction::withoutActions([&] {
        column->setBorderColor(border);
        column->setBorderWidth(borderWidth);
        column->setHidden(isEmpty && !specialZero);
    });
}

Ref<BRColumnGraphLayer::ColumnLayer> BRColumnGraphLayer::columnAt(CGPoint point) {
    // The hit test takes a point of the superlayer, which differs where the layer is mirrored.
    const CALayer* hit = hitTest(transformToSuperlayer().apply(point));
    // A hit on the layer itself, or on nothing, matches no column and gives null.
    const auto found = std::ranges::find(columnLayers_, hit, &Ref<ColumnLayer>::get);
    return found == columnLayers_.end() ? nullptr : *found;
}

void BRColumnGraphLayer::pointerExited() {
    setReference(hoveredLayer_, nullptr);
}

void BRColumnGraphLayer::pointerMoved(CGPoint to) {
    if (!boolStyle(Key::selectable).value_or(false))
        return;
    const Ref<ColumnLayer> column = columnAt(to);
    // Moves within one column are reported once. Off the columns the test fails, so the hover is
    // cleared and none is reported.
    if (column && column == hoveredLayer_)
        return;
    setReference(hoveredLayer_, column);
    if (BRGraphPresenterDelegate* delegate = presenterDelegate())
        delegate->presenterDidHover(column ? std::optional(column->index) : std::nullopt);
}

void BRColumnGraphLayer::pointerDown(CGPoint at) {
    if (!boolStyle(Key::selectable).value_or(false))
        return;
    Ref<ColumnLayer> column = columnAt(at);
    // Clicking the selected column again deselects it, as does a click beside the columns; both
    // report none.
    if (column && column == selectedLayer_)
        column = nullptr;
    setReference(selectedLayer_, column);
    if (BRGraphPresenterDelegate* delegate = presenterDelegate())
        delegate->presenterDidSelect(column ? std::optional(column->index) : std::nullopt);
}

} // namespace orvane

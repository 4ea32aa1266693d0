/*
 * Turns a data series into one path for a shape layer, rebuilding it whole on every frame or data
 * change. Points are scaled to the current bounds, so the base must take the new frame before the
 * path is built.
 */
#include "Orvane/dashboard/charts/BRAreaGraphLayer.h"

#include <cmath>

namespace orvane {

void BRAreaGraphLayer::setFrame(const CGRect& frame) {
    BRGraphShapeLayerBase::setFrame(frame);
    buildAreaPath();
}

void BRAreaGraphLayer::dataDidChange() {
    buildAreaPath();
}

void BRAreaGraphLayer::styleDidChange() {
    BRGraphShapeLayerBase::styleDidChange();
    setStrokeColor(colorStyle(BRGraphStyleAttributeName::strokeColor).value_or(NSColor::darkGray()));
    setFillColor(colorStyle(BRGraphStyleAttributeName::fillColor).value_or(NSColor::lightGray()));
}

void BRAreaGraphLayer::buildAreaPath() {
    const CGFloat width = bounds().width(), height = bounds().height(), line = lineWidth();
    std::vector<CGPoint> points;
    const auto normalised = normalisePoints(data().points(), range_);
    points.reserve(normalised.size());
    // Insets by half the line width: at width 100 and line width 2, x of 0 lands on 1 and x of 1
    // on 99.
    for (const auto& [x, y] : normalised)
        points.push_back({x * (width - line) + line * 0.5, y * (height - line) + line * 0.5});

    CGPoint start;
    auto remaining = points.cbegin();
    if (!startsFromZero_ && !points.empty())
        start = *remaining++;

    CGPath path;
    path.move(start);
    CGPoint previous = start;
    for (; remaining != points.cend(); ++remaining) {
        const CGPoint next = *remaining;
        // Written as a negation so that an x that is not a number is skipped too.
        if (!(previous.x < next.x))
            continue;
        if (smoothness_ > 0) {
            // From x 10 to 30 with smoothness 0.25 the reach is 5, so the controls sit at 15 and
            // 25, level with their own points.
            const CGFloat reach = std::abs(previous.x - next.x) * smoothness_;
            path.addCurve(next, {previous.x + reach, previous.y}, {next.x - reach, next.y});
        } else {
            path.addLine(next);
        }
        previous = next;
    }
    if (isClosed_) {
        path.addLine({previous.x, 0});
        path.addLine({width, 0});
        path.addLine(start);
        path.closeSubpath();
    }
    setPath(path);
}

} // namespace orvane

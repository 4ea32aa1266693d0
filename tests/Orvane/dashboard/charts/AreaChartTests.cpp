/*
 * Compares the outlines that area charts build from their samples with paths written out by hand,
 * and checks pixels where two mirrored areas are drawn. A chart maps its samples through its range
 * into the layer, inset by half the line width, then joins the points with curves or lines and may
 * close the shape along the bottom. The expected paths hold exact numbers, so a change to inset,
 * smoothing or closing moves them too.
 */
#include "Orvane/dashboard/charts/BRDoubleAreaGraphView.h"
#include "Orvane/dashboard/charts/BRSimpleAreaGraphView.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using AreaCharts = UITest;
using Key = BRGraphStyleAttributeName;

const NSColor blue{0, 0, 1};

/// The path of a chart's first layer.
const CGPath& pathOf(NSView& chart) {
    // The cast is to a reference, so a first layer of another type throws std::bad_cast and fails
    // the test.
    return dynamic_cast<CAShapeLayer&>(*chart.layer()->sublayers().at(0)).path();
}

CGPath drawn(const std::function<void(CGPath&)>& steps) {
    CGPath path;
    steps(path);
    return path;
}

TEST_F(AreaCharts, ThePathRunsThroughThePointsInsideTheStroke) {
    // A 201 x 101 layer and a line of 1 leave 200 x 100 to the points: 0, 100 and 50 stand at (0.5, 0.5),
    // (100.5, 100.5) and (200.5, 50.5).
    const auto closing = [](CGPath& path, CGPoint last, CGPoint start) {
        // The outline drops from the last point to the bottom, runs on to the layer's right edge
        // at 201 and goes back to where it began.
        path.addLine({last.x, 0});
        path.addLine({201, 0});
        path.addLine(start);
        path.closeSubpath();
    };
    const struct {
        std::string name;
        std::function<void(BRSimpleAreaGraphView&)> setup;
        CGPath path;
    } cases[] = {
        {"smooth from the origin", [](auto&) {}, drawn([&](CGPath& path) {
             path.move({0, 0});
             // The control points lie a quarter and three quarters of the way along x, the first
             // at the height of the start and the second at that of the end. Between 0.5 and 100.5
             // they stand at 25.5 and 75.5, so the curve is level where it meets each sample.
             path.addCurve({0.5, 0.5}, {0.125, 0}, {0.375, 0.5});
             path.addCurve({100.5, 100.5}, {25.5, 0.5}, {75.5, 100.5});
             path.addCurve({200.5, 50.5}, {125.5, 100.5}, {175.5, 50.5});
             closing(path, {200.5, 50.5}, {0, 0});
         })},
        {"straight from the first point",
         [](auto& chart) {
             chart.setSmoothness(0);
             chart.setStartsFromZero(false);
         },
         drawn([&](CGPath& path) {
             path.move({0.5, 0.5});
             path.addLine({100.5, 100.5});
             path.addLine({200.5, 50.5});
             closing(path, {200.5, 50.5}, {0.5, 0.5});
         })},
        {"open",
         [](auto& chart) {
             // A smoothness below zero draws straight lines, as zero does.
             chart.setSmoothness(-1);
             chart.setStartsFromZero(false);
             chart.setClosed(false);
         },
         drawn([&](CGPath& path) {
             path.move({0.5, 0.5});
             path.addLine({100.5, 100.5});
             path.addLine({200.5, 50.5});
         })},
        {"out of order",
         [](auto& chart) {
             chart.setSmoothness(0);
             chart.setStartsFromZero(false);
             chart.data().setPoints({{0, 0}, {2, 50}, {1, 100}});
         },
         drawn([&](CGPath& path) {
             // The point at x = 1 comes after the one at x = 2 and is left out, so the outline
             // doesn't turn back.
             path.move({0.5, 0.5});
             path.addLine({200.5, 50.5});
             closing(path, {200.5, 50.5}, {0.5, 0.5});
         })},
        {"empty", [](auto& chart) { chart.data().setRegularSamples({}); }, drawn([&](CGPath& path) {
             path.move({0, 0});
             closing(path, {0, 0}, {0, 0});
         })},
        {"no range yet",
         [](auto& chart) {
             chart.setSmoothness(0);
             chart.setRange({});
             chart.data().setRegularSamples({0, 100, 50});
         },
         drawn([&](CGPath& path) {
             // An empty range puts all three samples at (0.5, 0.5), where the later two add no
             // segment of their own.
             path.move({0, 0});
             path.addLine({0.5, 0.5});
             closing(path, {0.5, 0.5}, {0, 0});
         })},
    };
    for (const auto& test : cases) {
        const auto chart = make<BRSimpleAreaGraphView>();
        chart->setRange({.minX = 0, .minY = 0, .maxX = 2, .maxY = 100});
        chart->data().setRegularSamples({0, 100, 50});
        show(chart, {201, 101});
        // The path is read right after these setters with no settle() between, so a change has to
        // reach the layer's path at once.
        test.setup(*chart);
        EXPECT_EQ(pathOf(*chart), test.path) << test.name;
    }
}

TEST_F(AreaCharts, TheLineAndFillTakeTheirColoursAndFollowTheSize) {
    const auto chart = make<BRSimpleAreaGraphView>();
    const auto& layer = dynamic_cast<CAShapeLayer&>(*chart->layer()->sublayers().at(0));
    EXPECT_EQ(layer.strokeColor(), NSColor::darkGray());
    EXPECT_EQ(layer.fillColor(), NSColor::lightGray());
    chart->setGraphAttribute(Key::strokeColor, NSColor::red());
    chart->setGraphAttribute(Key::fillColor, 0.5);
    EXPECT_EQ(layer.strokeColor(), NSColor::red());
    EXPECT_EQ(layer.fillColor(), NSColor::lightGray()) << "a value that is no colour counts as none";

    chart->setRange({.minX = 0, .minY = 0, .maxX = 1, .maxY = 1});
    chart->setSmoothness(0);
    chart->data().setRegularSamples({1, 1});
    chart->setLineWidth(4);
    show(chart, {104, 54});
    // With a line of 4 the points keep 2 from the edges: 54 - 4 leaves a height of 50, so a sample
    // at the maximum stands at 2 + 50 = 52.
    EXPECT_EQ(pathOf(*chart).boundingBox(), (CGRect{0, 0, 104, 52})) << "the line of 4 stays inside";
}

TEST_F(AreaCharts, MirroredAreasGrowFromTheMiddleWithSampleZeroOnTheRight) {
    const auto chart = make<BRDoubleAreaGraphView>();
    chart->setRange(3, 0, 50);
    chart->setSmoothness(0);
    chart->setTopValues({50, 0, 0, 50});
    chart->setBotValues({25, 0, 0});
    // The first fill belongs to the upper area and the second to the lower one.
    chart->setGraphAttribute(Key::fillColor, std::vector<std::any>{NSColor::red(), blue});
    chart->setGraphAttribute(Key::strokeColor, NSColor::clear());
    show(chart, {200, 100});
    EXPECT_EQ(chart->topValues(), (std::vector<double>{50, 0, 0})) << "no more values than samples";

    // The upper half lies from 52 up to 102 and reaches the top at the right; the lower one lies from 51 down to 1
    // and reaches half way down.
    EXPECT_EQ(pixel(*chart, {195, 90}), rgba(NSColor::red()));
    EXPECT_NE(pixel(*chart, {5, 90}), rgba(NSColor::red()));
    EXPECT_EQ(pixel(*chart, {195, 40}), rgba(blue));
    EXPECT_NE(pixel(*chart, {195, 15}), rgba(blue));
    EXPECT_NE(pixel(*chart, {5, 40}), rgba(blue));

    chart->setTopValues({0, 0, 50});
    EXPECT_EQ(pixel(*chart, {5, 90}), rgba(NSColor::red()));
    EXPECT_NE(pixel(*chart, {195, 90}), rgba(NSColor::red()));
}

} // namespace
} // namespace orvane

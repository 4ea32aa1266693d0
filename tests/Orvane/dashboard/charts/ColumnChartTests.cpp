/*
 * Lays out single and mirrored column charts and checks the geometry, colours and pointer handling
 * of their column layers. Samples and range settle the heights, style attributes settle width,
 * spacing and colour, and the pointer or direct calls to hover() and select() change a column's
 * state. The fixtures record the indexes that charts report through hoverAction and selectAction,
 * with an empty optional for no column. A layer's colour can be read straight after a change,
 * while pixels need time for the animation to pass.
 */
#include "Orvane/dashboard/charts/BRDoubleColumnGraphView.h"
#include "Orvane/dashboard/charts/BRSimpleColumnGraphView.h"
#include "host/BrenvaUIKit/settings/BRXCornerSettings.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using Key = BRGraphStyleAttributeName;
using Pair = std::vector<std::any>;

const NSColor green{0, 0.6, 0.2}, blue{0.1, 0.3, 0.9}, navy{0, 0, 0.4}, red{0.9, 0.1, 0.1};

class ColumnCharts : public UITest {
protected:
    /// The presenters' layers, then a mirrored chart's separator.
    static CALayer& sublayer(NSView& chart, std::size_t index = 0) { return *chart.layer()->sublayers().at(index); }
    // Returns a copy of the list as it stands, so call it again after new samples instead of
    // keeping the result.
    static std::vector<Ref<CALayer>> columns(NSView& chart, std::size_t presenter = 0) {
        return sublayer(chart, presenter).sublayers();
    }
    static std::vector<CGFloat> lefts(NSView& chart) {
        std::vector<CGFloat> result;
        for (const auto& column : columns(chart))
            result.push_back(column->frame().minX());
        return result;
    }

    /// Colours change with an animation.
    std::uint32_t shownColor(NSView& chart, CGPoint point) {
        // Without this step forward in time the pixel could still show a colour on its way to the
        // new one.
        advance(1);
        return pixel(chart, point);
    }

    Ref<BRSimpleColumnGraphView> makeChart(const std::vector<double>& samples,
                                           std::initializer_list<std::pair<Key, std::any>> styles = {}) {
        auto chart = make<BRSimpleColumnGraphView>();
        // Styles go in before the range and samples, so the first columns are already built with
        // them.
        for (const auto& [key, value] : styles)
            chart->setGraphAttribute(key, value);
        chart->setRange({.minY = 0, .maxY = 10});
        chart->data().setRegularSamples(samples);
        // Both actions capture the fixture and append to its lists, so they must not be called
        // once it is gone.
        chart->hoverAction = [this](std::optional<int> index) { hovered.push_back(index); };
        chart->selectAction = [this](std::optional<int> index) { selected.push_back(index); };
        return chart;
    }

    std::vector<std::optional<int>> hovered, selected;
};

TEST_F(ColumnCharts, ColumnsShareTheWidthByTheirOwnWidthOrByTheSpaces) {
    // In the first case the margins leave 90, the columns take 50 and the four gaps share 40, so
    // the columns start 20 apart. The second sets no width: four gaps of 4 leave 84 for five
    // columns, and 16.8 is cut to 16. A single column has no gap to share and starts at its
    // margin.
    const struct {
        std::size_t count;
        std::initializer_list<std::pair<Key, std::any>> styles;
        std::vector<CGFloat> lefts;
        CGFloat width;
    } cases[] = {
        {5, {{Key::columnWidth, 10.0}, {Key::leadingAndTrailingSpace, 5.0}}, {5, 25, 45, 65, 85}, 10},
        {5, {}, {0, 20, 40, 60, 80}, 16},
        {4, {{Key::spaceWidth, 8}, {Key::leadingAndTrailingSpace, 2}}, {2, 29, 56, 83}, 19},
        {1, {{Key::columnWidth, 10}, {Key::leadingAndTrailingSpace, 7.0}}, {7}, 10},
        // A width below nothing is nothing, and so is one that the spaces leave no room for.
        {3, {{Key::columnWidth, -4.0}}, {0, 50, 100}, 0},
        {3, {{Key::spaceWidth, 60.0}}, {0, 60, 120}, 0},
    };
    for (const auto& test : cases) {
        const auto chart = makeChart(std::vector<double>(test.count, 5), test.styles);
        show(chart, {100, 100});
        EXPECT_EQ(lefts(*chart), test.lefts) << "case " << &test - cases;
        EXPECT_EQ(columns(*chart).front()->bounds().width(), test.width) << "case " << &test - cases;
    }
}

TEST_F(ColumnCharts, HeightsStartAtTheRoundingUnlessThatIsSwitchedOff) {
    const auto chart = makeChart({5, 2.5, 10, 5, 20}, {{Key::roundness, 1.0}, {Key::columnSpecialZero, true}});
    show(chart, {100, 100});
    const auto heights = [&] {
        std::vector<CGFloat> result;
        for (const auto& column : columns(*chart))
            result.push_back(column->bounds().height());
        return result;
    };
    // A column 16 wide with full roundness starts at a height of 16, and the value scales the 84
    // above it: 5 of 10 gives 16 + 42 = 58, and 2.5 gives 16 + 21 = 37. The 20 lies above the
    // range and stops at 100.
    EXPECT_EQ(heights(), (std::vector<CGFloat>{58, 37, 100, 58, 100}));
    EXPECT_EQ(columns(*chart)[0]->cornerRadius(), 8);
    EXPECT_EQ(columns(*chart)[0]->maskedCorners(), cornerMasks::all);

    // Without the minimum the height is the plain share of 100, so 2.5 of 10 gives 25.
    chart->setGraphAttribute(Key::useRoundnessMinimumSize, false);
    chart->setGraphAttribute(Key::cornerMask, CACornerMask{CACorner::minXMaxY, CACorner::maxXMaxY});
    chart->setNeedsLayout();
    settle();
    EXPECT_EQ(heights(), (std::vector<CGFloat>{50, 25, 100, 50, 100}));
    EXPECT_EQ(columns(*chart)[0]->maskedCorners(), (CACornerMask{CACorner::minXMaxY, CACorner::maxXMaxY}));

    // New samples reuse the columns from the front.
    const CALayer* first = columns(*chart)[0].get();
    chart->data().setRegularSamples({10, 2});
    settle();
    EXPECT_EQ(columns(*chart)[0].get(), first);
    EXPECT_EQ(heights(), (std::vector<CGFloat>{100, 20}));
}

TEST_F(ColumnCharts, AColumnTakesItsStateColourUnlessItIsEmptyOrBelowTheThreshold) {
    const auto chart = makeChart({0, 10, 10.5, 3}, {{Key::fillColor, green},
                                                    {Key::hoverFillColor, blue},
                                                    {Key::criticalThreshold, 10},
                                                    {Key::belowThresholdColor, red}});
    show(chart, {200, 100});
    const auto look = [&](std::size_t index) {
        // These are the layer's own values, which hold a new colour at once, so no time has to
        // pass here.
        const CALayer& column = *columns(*chart)[index];
        return std::tuple(column.isHidden(), column.backgroundColor(), column.borderWidth());
    };
    EXPECT_EQ(look(0), std::tuple(true, red, 0.0)) << "an empty column is hidden";
    // A sample of exactly 10 still takes the colour for values below the threshold of 10, whereas
    // 10.5 doesn't.
    EXPECT_EQ(look(1), std::tuple(false, red, 0.0));
    EXPECT_EQ(look(2), std::tuple(false, green, 0.0));
    // Four columns in 200 are 47 wide with gaps of 4, so column 2 spans 102 to 149 and 125 falls
    // inside it.
    EXPECT_EQ(pixel(*chart, {125, 50}), rgba(green));

    chart->hover(2);
    EXPECT_EQ(look(2), std::tuple(false, blue, 0.0));
    chart->hover(3);
    EXPECT_EQ(look(3), std::tuple(false, red, 0.0)) << "the threshold colour stays under the pointer";
    EXPECT_EQ(look(2), std::tuple(false, green, 0.0));
    chart->select(2);
    EXPECT_EQ(look(2), std::tuple(false, blue, 0.0)) << "the selected colour falls back to the hover colour";
    chart->select(9);
    EXPECT_EQ(look(2), std::tuple(false, blue, 0.0)) << "an index out of range changes nothing";
    EXPECT_TRUE(hovered.empty() && selected.empty()) << "only the pointer calls the host back";

    chart->setGraphAttribute(Key::columnSpecialZero, true);
    // With this style the empty column is shown after all, as an outline in the fill colour that
    // is clear inside.
    EXPECT_EQ(look(0), std::tuple(false, NSColor::clear(), 1.5));
    EXPECT_EQ(columns(*chart)[0]->borderColor(), green);
    // An empty std::any removes the attribute, so the column at 10 goes back to its fill colour.
    chart->setGraphAttribute(Key::criticalThreshold, {});
    EXPECT_FALSE(chart->graphAttribute(Key::criticalThreshold).has_value());
    EXPECT_EQ(look(1), std::tuple(false, green, 0.0));
}

TEST_F(ColumnCharts, ThePointerHoversAndSelectsTheColumnUnderIt) {
    // Five columns of 16 with gaps of 4, all the way up.
    const auto chart =
        makeChart(std::vector<double>(5, 10),
                  {{Key::fillColor, green}, {Key::hoverFillColor, blue}, {Key::selectedFillColor, navy}});
    show(chart, {100, 100});
    // The columns start at 0, 20, 40, 60 and 80, so x = 28 is in column 1 and 48 in column 2,
    // while 18 and 78 fall into gaps.
    hover(*chart, CGPoint{28, 50});
    click(*chart, CGPoint{48, 50});
    EXPECT_TRUE(hovered.empty() && selected.empty()) << "columns that aren't selectable ignore the pointer";

    chart->setGraphAttribute(Key::selectable, true);
    hover(*chart, CGPoint{28, 50});
    // This is still column 1, so it isn't reported again. The two stops in the gap, by contrast,
    // are each reported as no column.
    hover(*chart, CGPoint{30, 20});
    EXPECT_EQ(shownColor(*chart, {28, 50}), rgba(blue));
    hover(*chart, CGPoint{18, 50});
    hover(*chart, CGPoint{18, 60});
    EXPECT_EQ(hovered, (std::vector<std::optional<int>>{1, std::nullopt, std::nullopt}));
    EXPECT_EQ(shownColor(*chart, {28, 50}), rgba(green));

    hover(*chart, CGPoint{48, 50});
    click(*chart, CGPoint{48, 50});
    EXPECT_EQ(shownColor(*chart, {48, 50}), rgba(navy));
    // Clicking the selected column clears the selection, and so does the click in a gap further
    // down.
    click(*chart, CGPoint{48, 50});
    EXPECT_EQ(shownColor(*chart, {48, 50}), rgba(blue)) << "unselected, but still under the pointer";
    click(*chart, CGPoint{68, 90});
    click(*chart, CGPoint{78, 90});
    EXPECT_EQ(selected, (std::vector<std::optional<int>>{2, std::nullopt, 3, std::nullopt}));

    movePointerAway();
    EXPECT_EQ(shownColor(*chart, {48, 50}), rgba(green));
    // The four are column 1, no column twice and column 2; the clicks at 68 and 78 added no hover.
    EXPECT_EQ(hovered.size(), 4u) << "leaving clears the hover without a word to the host";
}

TEST_F(ColumnCharts, ADisabledChartDoesNotFollowThePointer) {
    const auto chart = makeChart(std::vector<double>(5, 10), {{Key::selectable, 1}});
    show(chart, {100, 100});
    EXPECT_EQ(chart->trackingAreas().size(), 1u);
    chart->setEnabled(false);
    EXPECT_TRUE(chart->trackingAreas().empty());
    // x = 8 lies in column 0, so a chart that still followed the pointer would report it.
    hover(*chart, CGPoint{8, 50});
    click(*chart, CGPoint{8, 50});
    EXPECT_TRUE(hovered.empty() && selected.empty());

    chart->setEnabled(true);
    EXPECT_EQ(chart->trackingAreas().size(), 1u);
    hover(*chart, CGPoint{28, 50});
    EXPECT_EQ(hovered, (std::vector<std::optional<int>>{1}));
}

TEST_F(ColumnCharts, ReversedColumnsCountFromTheLastSample) {
    const auto chart = makeChart({}, {{Key::reversedValueOrder, true}, {Key::selectable, true}});
    chart->setRange({.minY = 0, .maxY = 4});
    chart->data().setRegularSamples({1, 2, 4});
    show(chart, {100, 80});
    std::vector<CGFloat> heights;
    for (const auto& column : columns(*chart))
        heights.push_back(column->bounds().height());
    // The last sample comes first: 4 of 4 fills the 80, then 2 gives 40 and 1 gives 20.
    EXPECT_EQ(heights, (std::vector<CGFloat>{80, 40, 20}));
    // The reported index counts columns from the left, not samples: 0 here is the column of the
    // last sample, 4.
    click(*chart, CGPoint{10, 45});
    EXPECT_EQ(selected, (std::vector<std::optional<int>>{0}));
}

TEST_F(ColumnCharts, AChartWithAColumnWidthAsksForItsRoom) {
    const auto chart =
        makeChart(std::vector<double>(5, 5), {{Key::columnWidth, 10.0}, {Key::leadingAndTrailingSpace, 3}});
    addExactConstraints(*chart, std::nullopt, 40);
    place(chart);
    // Five columns of 10, four gaps of 4 and two margins of 3 make 50 + 16 + 6 = 72.
    EXPECT_EQ(chart->frame().width(), 72);
    chart->data().setRegularSamples({});
    settle();
    EXPECT_EQ(chart->intrinsicContentSize().width, 6) << "no columns leave only the margins";
    // With no column width set, the columns divide whatever width they are given, so the chart has
    // none to ask for.
    chart->setGraphAttribute(Key::columnWidth, {});
    chart->setNeedsLayout();
    EXPECT_EQ(chart->intrinsicContentSize().width, NSView::noIntrinsicMetric);
}

class MirroredColumnCharts : public ColumnCharts {
protected:
    void SetUp() override {
        // Five columns of 10 with gaps of 4 in each half, against the right edge, sample 0 rightmost.
        chart->setRange(5, 0, 10);
        chart->setTopValues(std::vector<double>(5, 10));
        chart->setBotValues({10, 10, 10, 10, 0});
        for (const auto& [key, value] :
             std::initializer_list<std::pair<Key, std::any>>{{Key::columnWidth, 10.0},
                                                             {Key::selectable, true},
                                                             {Key::fillColor, Pair{green, red}},
                                                             {Key::hoverFillColor, blue},
                                                             {Key::selectedFillColor, navy}})
            chart->setGraphAttribute(key, value);
        chart->hoverAction = [this](std::optional<int> index) { hovered.push_back(index); };
        chart->selectAction = [this](std::optional<int> index) { selected.push_back(index); };
        show(chart, {200, 100});
    }

    // As a member of the derived fixture, this Ref is released before the base's lists that the
    // chart's actions write to.
    Ref<BRDoubleColumnGraphView> chart = make<BRDoubleColumnGraphView>();
};

TEST_F(MirroredColumnCharts, HalvesRunFromTheRightEdgeAndAreStyledApart) {
    // Each half is 5 * 10 + 4 * 4 = 66 wide and so starts at 200 - 66 = 134. Sample 0 stands at
    // 190 to 200 and the others follow to the left, 14 apart.
    EXPECT_EQ(sublayer(*chart, 0).frame(), (CGRect{134, 51, 66, 50}));
    EXPECT_EQ(sublayer(*chart, 1).frame(), (CGRect{134, 1, 66, 50}));
    EXPECT_EQ(pixel(*chart, {195, 75}), rgba(green));
    EXPECT_EQ(pixel(*chart, {195, 25}), rgba(red));
    EXPECT_NE(pixel(*chart, {140, 25}), rgba(red)) << "the lower half's last sample is empty";
    EXPECT_EQ(chart->topValues().size(), 5u);
    chart->setTopValues(std::vector<double>(8, 1));
    EXPECT_EQ(chart->topValues().size(), 5u) << "no more values than samples";

    EXPECT_TRUE(sublayer(*chart, 2).isHidden());
    chart->setGraphAttribute(Key::mirrorSeparatorColor, navy);
    chart->setNeedsLayout();
    settle();
    EXPECT_FALSE(sublayer(*chart, 2).isHidden());
    // The separator spans the whole chart and is centred on 51, where the halves meet: 50.5 + 0.5
    // here, and 49.5 + 1.5 at a width of 3.
    EXPECT_EQ(sublayer(*chart, 2).frame(), (CGRect{0, 50.5, 200, 1}));
    for (const auto& [width, frame] : {std::pair<std::any, CGRect>{3.0, {0, 49.5, 200, 3}}, {3, {0, 50.5, 200, 1}}}) {
        chart->setGraphAttribute(Key::mirrorSeparatorWidth, width);
        chart->setNeedsLayout();
        settle();
        EXPECT_EQ(sublayer(*chart, 2).frame(), frame) << "an integer width counts as none";
    }
}

TEST_F(MirroredColumnCharts, ThePointerFindsTheColumnUnderItInEitherHalf) {
    hover(*chart, CGPoint{195, 75});
    hover(*chart, CGPoint{181, 75});
    // 181 and 182 both lie in column 1, from 176 to 186, so its index is reported once.
    hover(*chart, CGPoint{182, 90});
    EXPECT_EQ(shownColor(*chart, {181, 60}), rgba(blue));
    EXPECT_EQ(hovered, (std::vector<std::optional<int>>{0, 1})) << "the lower half's miss leaves the hover be";

    hover(*chart, CGPoint{153, 25});
    hover(*chart, CGPoint{188, 25});
    // Going from the upper half to column 3 in the lower one reports just the 3, with no empty
    // index between. The empty one comes from x = 188, in the gap between 186 and 190.
    EXPECT_EQ(hovered, (std::vector<std::optional<int>>{0, 1, 3, std::nullopt}));
    EXPECT_EQ(shownColor(*chart, {181, 75}), rgba(green));

    click(*chart, CGPoint{195, 75});
    EXPECT_EQ(shownColor(*chart, {195, 75}), rgba(navy));
    click(*chart, CGPoint{167, 25});
    EXPECT_EQ(shownColor(*chart, {167, 25}), rgba(navy));
    EXPECT_EQ(shownColor(*chart, {195, 75}), rgba(green)) << "a click in the lower half clears the upper selection";
    click(*chart, CGPoint{167, 25});
    // The first click below cleared the upper selection without a report of its own; the empty
    // index comes from the second click on column 2.
    EXPECT_EQ(selected, (std::vector<std::optional<int>>{0, 2, std::nullopt}));
}

} // namespace
} // namespace orvane

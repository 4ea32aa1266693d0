/*
 * Tests the data side of the charts without drawing: series of points, their mapping onto a range,
 * style values and annotations. A layer holds its series and, as its observer, is told of each
 * assignment, while the series can outlive the layer and then has no observer. Style values travel
 * as std::any, and small readers decide which stored types count.
 */
#include "Orvane/dashboard/charts/BRGraphAnnotation.h"
#include "Orvane/dashboard/charts/BRGraphDataRange.h"
#include "Orvane/dashboard/charts/BRGraphLayerBase.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

using ChartData = UITest;
using Key = BRGraphStyleAttributeName;

/// Counts what the series and its annotations tell it.
class CountingLayer final : public BRGraphLayerBase {
public:
    void dataDidChange() override { ++changes; }

    int changes = 0;
};

TEST_F(ChartData, SamplesBecomePointsOfWhichACountKeepsTheFirst) {
    const struct {
        std::optional<int> maxCount;
        std::vector<BRGraphPoint> points;
    } cases[] = {
        {std::nullopt, {{0, 5}, {1, 7}, {2, 9}}},
        {2, {{0, 5}, {1, 7}}},
        {3, {{0, 5}, {1, 7}, {2, 9}}},
        {8, {{0, 5}, {1, 7}, {2, 9}}},
        {0, {}},
        {-4, {}},
    };
    const auto layer = make<CountingLayer>();
    BRGraphData& data = layer->data();
    EXPECT_EQ(data.observer(), layer.get());
    for (const auto& [maxCount, points] : cases) {
        // A count above the number of samples keeps them all, and one of zero or less keeps none.
        data.setRegularSamples({5, 7, 9}, maxCount);
        EXPECT_EQ(data.points(), points) << (maxCount ? *maxCount : 99);
    }
    data.setRegularSamples({5, 7, 9});
    EXPECT_EQ(data.regularSamples(), (std::vector<double>{5, 7, 9}));
    // Six cases and the assignment just above make seven; building the layer and reading the
    // points add none.
    EXPECT_EQ(layer->changes, 7);

    // The same points, or none, are news all the same.
    data.setRegularSamples({5, 7, 9});
    data.setRegularSamples({});
    EXPECT_TRUE(data.points().empty());
    EXPECT_EQ(layer->changes, 9);

    // A NaN coordinate is stored as 0, whereas an infinite one is kept. A NaN left in place would
    // fail the comparison below, since it isn't equal even to itself.
    data.setPoints({{std::nan(""), 3}, {2, std::nan("")}, {3, -HUGE_VAL}});
    EXPECT_EQ(data.points(), (std::vector<BRGraphPoint>{{0, 3}, {2, 0}, {3, -HUGE_VAL}}));
}

TEST_F(ChartData, ASeriesWhoseLayerIsGoneTellsNobody) {
    const auto data = [] {
        const auto layer = make<CountingLayer>();
        // The returned Ref is made before the local layer is released, so the series survives its
        // layer. The later assignment must find no observer instead of calling into a destroyed
        // one.
        return Ref(&layer->data());
    }();
    data->setRegularSamples({1, 2});
    EXPECT_EQ(data->points().size(), 2u);
    EXPECT_EQ(data->observer(), nullptr);
}

TEST_F(ChartData, PointsNormaliseIntoTheUnitSquareOfTheRange) {
    const std::vector<BRGraphPoint> points{{5, 150}, {-1, -5}, {2.5, 25}};
    // (5, 150) becomes 5 / 10 = 0.5 and 150 / 100, which is cut to 1; negative results are cut to
    // 0.
    EXPECT_EQ(normalisePoints(points, {.minX = 0, .minY = 0, .maxX = 10, .maxY = 100}),
              (std::vector<BRGraphPoint>{{0.5, 1}, {0, 0}, {0.25, 0.25}}));
    // A side of no length gives 0 for its own coordinate, here x, while y is mapped as before.
    EXPECT_EQ(normalisePoints(points, {.minX = 3, .minY = 0, .maxX = 3, .maxY = 100}),
              (std::vector<BRGraphPoint>{{0, 1}, {0, 0}, {0, 0.25}}));
    EXPECT_EQ(normalisePoints(points, {}), (std::vector<BRGraphPoint>(3, BRGraphPoint::zero)));
    // Plain arithmetic would give (7 - 10) / (0 - 10) = 0.3, but a range whose ends are swapped
    // counts as empty.
    EXPECT_EQ(normalisePoints({{7, 7}}, {.minX = 10, .minY = 10, .maxX = 0, .maxY = 0}),
              (std::vector<BRGraphPoint>{{0, 0}}));
}

TEST_F(ChartData, KeysAreTheirTextAndValuesCountOnlyInTheirTypes) {
    EXPECT_EQ(Key("fillColor"), Key::fillColor);
    EXPECT_EQ(Key(std::string("fillColor")), Key::fillColor);
    // Equal keys must hash alike, or an unordered container could miss an entry stored under the
    // same text.
    EXPECT_EQ(std::hash<Key>()("fillColor"), std::hash<Key>()(Key::fillColor));
    EXPECT_NE(Key("fillcolor"), Key::fillColor);
    EXPECT_EQ(Key::useRoundnessMinimumSize.rawValue, "useRoundnessMinimumSize");

    EXPECT_EQ(graphStyleColor(NSColor::red()), NSColor::red());
    EXPECT_EQ(graphStyleColor(std::string("red")), std::nullopt);
    EXPECT_EQ(graphStyleNumber(2.5), 2.5);
    EXPECT_EQ(graphStyleNumber(3), 3.0);
    // A std::any keeps the exact type, so 3 is an int and 2.0 a double. The number reader takes
    // both but no bool, the bool reader takes bool and int, and the CGFloat reader takes the
    // double but not the int.
    EXPECT_EQ(graphStyleNumber(true), std::nullopt);
    EXPECT_EQ(graphStyleBool(false), false);
    EXPECT_EQ(graphStyleBool(2), true);
    EXPECT_EQ(graphStyleBool(0), false);
    EXPECT_EQ(graphStyleBool(1.0), std::nullopt);
    EXPECT_EQ(graphStyleCGFloat(2.0), 2.0);
    EXPECT_EQ(graphStyleCGFloat(2), std::nullopt);

    // The halves are the first and the last element, so with three values the middle one is passed
    // over. A value that is no list serves both halves.
    const std::any pair = std::vector<std::any>{1.0, 2.0, 3.0};
    EXPECT_EQ(graphStyleNumber(graphStyleHalf(pair, true)), 1.0);
    EXPECT_EQ(graphStyleNumber(graphStyleHalf(pair, false)), 3.0);
    EXPECT_EQ(graphStyleNumber(graphStyleHalf(4.0, false)), 4.0);
    EXPECT_FALSE(graphStyleHalf(std::vector<std::any>{}, true).type() == typeid(double));
}

TEST_F(ChartData, AnAnnotationThatGoesTellsItsObserver) {
    /// Hears of removed annotations, and of nothing else.
    class Observer final : public CALayer, public BRGraphPresenterProtocol {
    public:
        BRGraphData& data() override { return *data_; }
        BRGraphPresenterDelegate* presenterDelegate() const override { return nullptr; }
        void setPresenterDelegate(Weak<BRGraphPresenterDelegate>) override {}
        CALayer& presenterLayer() override { return *this; }
        void styleDidChange() override {}
        void select(std::optional<int>) override {}
        void hover(std::optional<int>) override {}
        void dataDidChange() override {}
        // The annotation is being destroyed during this call, so its point is copied and no
        // reference to it is kept.
        void annotationRemoved(BRGraphAnnotation& annotation) override { removed.push_back(annotation.point()); }
        void pointerEntered() override {}
        void pointerExited() override {}
        void pointerMoved(CGPoint) override {}
        void pointerDown(CGPoint) override {}

        std::vector<BRGraphPoint> removed;

    private:
        Ref<BRGraphData> data_ = make<BRGraphData>();
    };
    const auto observer = make<Observer>();
    auto annotation = make<BRGraphAnnotation>();
    annotation->setObserver(static_cast<BRGraphPresenterProtocol*>(observer.get()));
    annotation->setPoint({1, 2});
    annotation->setVisible(true);
    EXPECT_TRUE(observer->removed.empty());
    annotation = nullptr;
    EXPECT_EQ(observer->removed, (std::vector<BRGraphPoint>{{1, 2}}));
}

} // namespace
} // namespace orvane

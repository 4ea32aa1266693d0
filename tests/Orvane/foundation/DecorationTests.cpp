/*
 * Checks the drawn and laid-out results of small view decorations: fade masks by reading pixels,
 * separators and arrows by their frames, and identifiers by their strings. The mask tests put a
 * white view over a black ground, so the brightness of a pixel tells how much of the view shows
 * there.
 */
#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/FadeMasks.h"
#include "Orvane/foundation/views/ViewIdentifiers.h"
#include "UIToolKit/Views.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Decorations = HostTest;

// Counts y from the top, to test masks in both directions. The identifier test expects this
// class's name as text, so the two must change together.
class FlippedView final : public NSView {
public:
    bool isFlipped() const override { return true; }
};

TEST_F(Decorations, AMaskFadesTheEdgesItIsGivenWhicheverWayTheViewCounts) {
    using Edge = ORVEdgeMaskType;
    // How much shows 10 points in from the top, the bottom, the left and the right. Each mask replaces the one before.
    const struct {
        std::function<void(NSView&)> mask;
        // A fade grows evenly from the edge, so the share is 10 divided by its length. The view is
        // 200 by 100: fixed(20) gives 10/20 = 0.5, and a vertical ratio of 0.4 is 40 points long
        // and gives 0.25.
        std::array<CGFloat, 4> shares;
    } cases[] = {
        {[](auto& view) { setFadeMaskVertical(view, Edge::fixed(20), {}); }, {0.5, 1, 1, 1}},
        {[](auto& view) { setFadeMaskVertical(view, Edge::ratio(0.4), Edge::ratio(0.2)); }, {0.25, 0.5, 1, 1}},
        {[](auto& view) { setFadeMaskVertical(view, {}, Edge::fixed(40)); }, {1, 0.25, 1, 1}},
        {[](auto& view) { setFadeMaskHorizontal(view, Edge::ratio(0.1), Edge::fixed(40)); }, {1, 1, 0.5, 0.25}},
        {[](auto& view) { setFadeMaskHorizontal(view, Edge::fixed(20), Edge::ratio(0.2)); }, {1, 1, 0.5, 0.25}},
        {[](auto& view) { addHorizontalFadeMask(view, 0.2, 0.1); }, {1, 1, 0.25, 0.5}},
        {[](auto& view) { setFadeMaskHorizontal(view, {}, {}); }, {1, 1, 1, 1}},
    };
    // In the order of the shares. The ground counts y from the bottom, so y = 90 is near the top,
    // even when the view on it is flipped.
    const CGPoint points[] = {{100, 90}, {100, 10}, {10, 50}, {190, 50}};
    for (const auto& view : {make<NSView>(), Ref<NSView>(make<FlippedView>())}) {
        view->layer()->setBackgroundColor(NSColor::white());
        const auto ground = addBackgroundFillView(*view, NSColor::black(), {});
        show(ground, {200, 100});
        for (const auto& test : cases) {
            test.mask(*view);
            for (std::size_t edge = 0; edge < 4; ++edge) {
                // The top byte is the red channel, which for white over black equals the share
                // that shows.
                EXPECT_NEAR((pixel(*ground, points[edge]) >> 24) / 255.0, test.shares[edge], 0.04)
                    << "case " << &test - cases << ", edge " << edge << (view->isFlipped() ? ", flipped" : "");
            }
        }
    }
}

TEST_F(Decorations, AMaskLeavesNoSeamWhereItsPartsMeetInsideAPixel) {
    const auto view = make<NSView>();
    view->layer()->setBackgroundColor(NSColor::white());
    const auto ground = addBackgroundFillView(*view, NSColor::black(), {});
    // An odd height puts the middle at 50.5, inside a pixel. The loop reads the five pixels from
    // 48.5 to 52.5 around it, which must be fully white.
    show(ground, {200, 101});
    setFadeMaskVertical(*view, ORVEdgeMaskType::ratio(0.1), ORVEdgeMaskType::ratio(0.1));
    for (CGFloat y = 48.5; y < 53; ++y)
        EXPECT_EQ(pixel(*ground, {100, y}), 0xFFFFFFFFu) << y;
}

TEST_F(Decorations, SeparatorsAndArrowsStandWhereTheyAreAskedTo) {
    const auto view = views::make(200, 100);
    // 12 high, 7 wide and 8 in from the right edge: x is 200 - 8 - 7 = 185, and y is (100 - 12) /
    // 2 = 44.
    const auto arrow = addAccessoryArrow(*view, 12, 7, -8);
    // Frames count y from the top. The insets 16 and 24 leave 160 of 200 points, and {10, 20, 30,
    // 40} means top, left, bottom, right.
    const std::pair<Ref<NSView>, CGRect> cases[] = {
        {addHorizontalSeparator(*view, NSLayoutAttribute::top), {0, 0, 200, 1}},
        {addHorizontalSeparator(*view, NSLayoutAttribute::bottom, {16, 24}), {16, 99, 160, 1}},
        {addVerticalSeparator(*view, HorizontalAlignment::invertedNatural), {199, 0, 1, 100}},
        {addAccessoryArrow(*view, {10, 20, 30, 40}), {20, 10, 140, 60}},
        {arrow, {185, 44, 7, 12}},
    };
    place(view);
    for (const auto& [added, frame] : cases)
        EXPECT_EQ(placeIn(*added, *view), frame);

    // A new arrow starts out expanded. The two setters are opposites over one state, so
    // setCollapsed(false) expands it again and turns it up.
    EXPECT_TRUE(expanded(*arrow));
    setExpanded(*arrow, false);
    EXPECT_TRUE(collapsed(*arrow));
    setCollapsed(*arrow, false);
    EXPECT_EQ(arrow->rotation(), BRXRotation::up);
}

TEST_F(Decorations, IdentifiersComeFromTheRouteAndTheClass) {
    const auto view = views::make();
    setAccessibilityIdentifier(*view, reporting().forSheet("pause"));
    EXPECT_EQ(view->accessibilityIdentifier(), "sample");
    EXPECT_EQ(reusableIdentifier<FlippedView>(), "FlippedView");
}

} // namespace
} // namespace orvane

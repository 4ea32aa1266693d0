/*
 * Checks the layout helpers by placing views of known size in containers of known size and
 * comparing frames. Emplacement rules, stack builders, size and pin constraints, and
 * direction-dependent insets and alignments each have their tests. The interface direction is a
 * setting of the whole application, and the helpers read it when they are called.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/EdgeInsets.h"
#include "UIToolKit/ExpansionRule.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/TopToCenterPlacementGenerator.h"
#include "UIToolKit/Views.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using enum HorizontalAlignment;
using Horizontal = HorizontalEmplacementRule;
using Vertical = VerticalEmplacementRule;
using Placement = UITest;

class SizedView final : public NSView {
public:
    CGSize intrinsicContentSize() const override { return {100, 40}; }
};

// There is no counterpart that switches back, so a test that checks both directions has to do the
// left-to-right part first.
void useRightToLeft() {
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
}

TEST_F(Placement, RulesPutAViewWhereTheySayAndMirror) {
    // A maximum width is filled as far as the paddings allow: 1200 shrinks to 800 - 56 - 56 = 688,
    // while 300 is reached. The inverted case starts at 800 - 30 - 300 = 470 and the bottom one at
    // 600 - 15 - 40 = 545. Uneven paddings do not shift a centred view: (800 - 100) / 2 = 350 and
    // (600 - 40) / 2 = 280. The custom rule puts the top 10 below the middle, at 310.
    const struct {
        Horizontal horizontal;
        Vertical vertical;
        CGRect expected;
    } cases[] = {
        {Horizontal::fullContent({10, 30}), Vertical::fullContent({5, 15}), {10, 5, 760, 580}},
        {Horizontal::aligned(natural, {56, 56}, 1200),
         Vertical::aligned(NSLayoutAttribute::top, {5, 15}),
         {56, 5, 688, 40}},
        {Horizontal::aligned(natural, {56, 56}, 300),
         Vertical::aligned(NSLayoutAttribute::bottom, {5, 15}),
         {56, 545, 300, 40}},
        {Horizontal::aligned(invertedNatural, {10, 30}, 300),
         Vertical::aligned(NSLayoutAttribute::top, {}, 25),
         {470, 0, 300, 25}},
        {Horizontal::aligned(center, {10, 30}),
         Vertical::aligned(NSLayoutAttribute::centerY, {5, 15}),
         {350, 280, 100, 40}},
        {Horizontal::fullContent(),
         Vertical::custom(make<TopToCenterPlacementGenerator>(VerticalAlignmentOffsets{10, 20})),
         {0, 310, 800, 40}},
    };
    const auto container = make<NSView>();
    show(container, {800, 600});
    for (const bool isMirrored : {false, true}) {
        if (isMirrored)
            useRightToLeft();
        // The cases are copied, so the change to expected below does not reach the table.
        // Mirroring measures from the other side: a frame from 470 to 770 moves to 800 - 770 = 30.
        for (auto [horizontal, vertical, expected] : cases) {
            const auto view = make<SizedView>();
            emplace(*container, view, horizontal, vertical, true);
            settle();
            if (isMirrored)
                expected.origin.x = 800 - expected.maxX();
            EXPECT_EQ(placeIn(*view, *container), expected);
        }
    }
    // Twelve views were placed but one is left, since passing true makes emplace replace what the
    // container held.
    EXPECT_EQ(container->subviews().size(), 1u);
}

TEST_F(Placement, ACentredViewTakesItsMaximumWidthUnlessItHugsHarder) {
    const auto container = make<NSView>();
    const auto plain = make<NSView>();
    const auto hugging = make<SizedView>();
    set(*hugging, {.horizontal = {{.hugging = 750}}});
    for (const auto& view : NSViews{plain, hugging})
        emplace(*container, view, Horizontal::aligned(center, {56, 56}, 600), Vertical::fullContent(), false);
    show(container, {800, 100});
    // The plain view stretches to its maximum and starts at (800 - 600) / 2 = 100. The hugging one
    // stays at its own width of 100 and starts at 350.
    EXPECT_EQ(plain->frame(), (CGRect{100, 0, 600, 100}));
    EXPECT_EQ(hugging->frame(), (CGRect{350, 0, 100, 100}));

    show(container, {500, 100});
    // Only 500 - 2 * 56 = 388 is available here, so the paddings decide and not the maximum.
    EXPECT_EQ(plain->frame(), (CGRect{56, 0, 388, 100}));
}

TEST_F(Placement, AVerticalRuleWithASidewaysAttributeStopsTheProgram) {
    const auto view = make<NSView>();
    EXPECT_DEATH(verticalConstraints(*view, *view, Vertical::aligned(NSLayoutAttribute::leading)),
                 "EmplacementRules.*Fatal error");
}

TEST_F(Placement, BuildersArrangeTheirViews) {
    const auto first = views::make(20, 10), second = views::make(40, 30);
    // The stacks are built one at a time in the loop, because all of them use the same two views
    // and a view can have only one superview. In the first case the block is 10 + 8 + 30 = 48 high
    // and centred, so it starts at (100 - 48) / 2 = 26 and the second view at 44. In the second
    // the row ends at 200, giving 160 and then 160 - 4 - 20 = 136. The ribbons push their views to
    // opposite ends.
    const struct {
        std::function<Ref<NSStackView>()> build;
        CGPoint firstOrigin, secondOrigin;
    } cases[] = {
        {[&] {
             return VStack({.spacing = 8, .alignment = invertedNatural, .views = {first, second}});
         },
         {180, 26},
         {160, 44}},
        {[&] {
             return HStack({.spacing = 4,
                            .alignment = NSLayoutAttribute::bottom,
                            .views = {first, second},
                            .gravity = stackGravity(invertedNatural)});
         },
         {136, 90},
         {160, 70}},
        {[&] { return RibbonStack(NSUserInterfaceLayoutOrientation::horizontal, 4, first, second); }, {0, 0}, {160, 0}},
        {[&] { return RibbonStack(NSUserInterfaceLayoutOrientation::vertical, 4, first, second); }, {0, 0}, {0, 70}},
    };
    for (const auto& [build, firstOrigin, secondOrigin] : cases) {
        const auto stack = build();
        show(stack, {200, 100});
        EXPECT_EQ(placeIn(*first, *stack).origin, firstOrigin);
        EXPECT_EQ(placeIn(*second, *stack).origin, secondOrigin);
    }
}

TEST_F(Placement, AContainerGrowsAroundItsSubviewsAndAPinAddsItsPaddingOutwards) {
    const auto container = views::make(), wide = views::make(90, 10), badge = views::makeWithSquare(8),
               tall = views::make();
    for (const auto& view : {wide, tall})
        container->addSubview(view);
    // The tall view must be at least 90 - 80 = 10 wide and 10 + 50 = 60 high, so the container
    // becomes 90 by 60.
    NSLayoutConstraint::activate(constraintsForSubviewContent(*container) +
                                 constraintsForSize(*tall, NSLayoutRelation::greaterThanOrEqual, *wide, -80, 50));
    // Added after the content constraints were made, so the badge does not widen the container.
    // Its right edge lies 3 outside, which puts its origin at 90 + 3 - 8 = 85, and its top 2
    // above.
    container->addSubview(badge);
    pin(*badge, *container, {invertedNatural, NSLayoutAttribute::top, 3, -2});
    place(container);
    EXPECT_EQ(container->frame().size, (CGSize{90, 60}));
    EXPECT_EQ(placeIn(*badge, *container), (CGRect{85, -2, 8, 8}));
    EXPECT_TRUE(constraintsForMinimumSuperviewContent(*views::make()).empty());
}

TEST_F(Placement, SidesAreDecidedByTheDirectionAtTheTimeOfTheCall) {
    EXPECT_EQ(edgeInsets::leading(12) + edgeInsets::vertical(1), (NSEdgeInsets{1, 12, 1, 0}));
    EXPECT_EQ(textAlignment(invertedNatural), NSTextAlignment::right);
    useRightToLeft();
    // Leading now means right and trailing left. The insets are plain left and right numbers, so
    // values taken before a switch keep their sides.
    EXPECT_EQ(edgeInsets::leading(12) + edgeInsets::trailing(3), (NSEdgeInsets{0, 3, 0, 12}));
    EXPECT_EQ(
        edgeInsets::directional({.leading = 4, .interfaceDirection = NSUserInterfaceLayoutDirection::leftToRight}).left,
        4);
    EXPECT_EQ(textAlignment(invertedNatural), NSTextAlignment::left);
    EXPECT_EQ(textAlignment(natural), NSTextAlignment::natural);
}

} // namespace
} // namespace orvane

/*
 * Checks when a stack made by DStack changes its orientation: it is horizontal while its views fit
 * and vertical when they do not. Widths are changed through a constraint, and settle runs the
 * layout that makes the decision.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;
using DynamicStack = UITest;

TEST_F(DynamicStack, TurnsWhenItsViewsReachTheLimitAndBackWhenTheyFit) {
    const NSViews boxes{views::makeWithHeight(20), views::make(100, 20), views::make(100, 20)};
    const auto firstWidth = activate(boxes[0]->widthAnchor() == 100);
    const auto stack =
        DStack({.preferredOrientation = horizontal, .limit = 367, .spacing = {{24, 12}}, .views = boxes});
    // The stack's own spacing wins over this one: the second view lands at 118 + 24 = 142, not at
    // 118 + 90 = 208.
    stack->setCustomSpacing(90, *boxes[0]);
    place(stack);

    const struct {
        CGFloat firstWidth{};
        CGPoint secondOrigin;
    } steps[] = {{118, {142, 0}}, {119, {0, 32}}, {160, {0, 32}}, {118, {142, 0}}};
    // At 118 the row needs 118 + 24 + 100 + 24 + 100 = 366 and stays below the limit. At 119 it
    // reaches 367 and turns, which puts the second view at 20 + 12 = 32.
    for (const auto& step : steps) {
        firstWidth->setConstant(step.firstWidth);
        settle();
        EXPECT_EQ(placeIn(*boxes[1], *stack).origin, step.secondOrigin) << "with a first view of " << step.firstWidth;
    }
}

TEST_F(DynamicStack, AStackThatItsViewsFillComesToRestAndStillFollowsItsWidth) {
    const NSViews labels{NSTextField::makeLabel("Resolve all issues"), NSTextField::makeLabel("Skip for now")};
    for (const auto& label : labels)
        label->setContentCompressionResistancePriority(400, horizontal);
    const auto stack = DStack({.preferredOrientation = horizontal,
                               .distribution = {{NSStackViewDistribution::fill, NSStackViewDistribution::gravityAreas}},
                               .views = labels});
    const auto width = activate(stack->widthAnchor() == 400);
    place(stack);

    for (const auto& [room, expected] :
         {std::pair(400, horizontal), {150, vertical}, {300, horizontal}, {301, horizontal}}) {
        width->setConstant(room);
        // Repeated passes at the same width catch a stack that flips back and forth instead of
        // settling.
        for (int pass = 0; pass < 3; ++pass) {
            stack->setNeedsLayout();
            settle();
            EXPECT_EQ(stack->orientation(), expected) << "at width " << room;
        }
    }
}

TEST_F(DynamicStack, OneViewKeepsThePreferredOrientationWhateverItsSize) {
    const auto stack = DStack({.preferredOrientation = vertical, .limit = 10, .views = {views::make(100, 100)}});
    // The preferred orientation is applied by layout, so until then the stack has the default of
    // NSStackView. The limit of 10 does not turn a single view of 100.
    EXPECT_EQ(stack->orientation(), horizontal);
    place(stack);
    EXPECT_EQ(stack->orientation(), vertical);
}

} // namespace
} // namespace orvane

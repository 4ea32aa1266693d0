/*
 * Checks how a stack view places its arranged views, through their left edges and the size the
 * stack takes. A test fills the stack, shows it with place(), and reads the edges with lefts(),
 * which settles the layout first, so a change can be followed directly by a check. Many of the
 * expected numbers include the default spacing of 8 between neighbours.
 */
#include "platform/views/NSStackView.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using enum NSStackViewGravity;
using enum NSUserInterfaceLayoutOrientation;

Ref<NSView> box(CGFloat width, CGFloat height = 10) {
    auto view = make<NSView>();
    NSLayoutConstraint::activate({view->widthAnchor() == width, view->heightAnchor() == height});
    return view;
}

class Stack : public UITest {
protected:
    // The edges come in the order of the arranged views, not from left to right, so they fall when
    // the direction is right to left. Hidden views are left out, even where they keep their room.
    std::vector<CGFloat> lefts() {
        settle();
        std::vector<CGFloat> edges;
        for (const auto& view : stack->arrangedSubviews()) {
            if (!view->isHidden())
                edges.push_back(view->frame().minX());
        }
        return edges;
    }

    Ref<NSStackView> stack = make<NSStackView>();
};

// The views are added in reverse, but gravity decides their order. From the left inset of 2 the
// edges are 2, 2 + 10 + 8 = 20, 48 and 76, and the width is 76 + 30 + 6 = 112. The height is 1 +
// 40 + 3, and a view 10 high is centred between the insets, at 16.
TEST_F(Stack, GravitiesShareTheRoomAndTheStackHugsWithoutIt) {
    stack->addView(box(30), trailing);
    stack->setViews({box(20), box(20)}, center);
    stack->addView(box(10, 40), leading);
    stack->setEdgeInsets({1, 2, 3, 6});
    place(stack);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{2, 20, 48, 76}));
    EXPECT_EQ(stack->frame().size, (CGSize{112, 44}));
    EXPECT_EQ(placeIn(*stack->views(trailing)[0], *stack).minY(), 16);

    (stack->widthAnchor() == 300)->setActive(true);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{2, 124, 152, 264}));
    // With 300 to fill, the leading view now starts at 300 - 6 - 10 = 284 and the trailing one at
    // the left inset of 2.
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{284, 152, 124, 2})) << "the insets stay left and right";
}

TEST_F(Stack, AHiddenViewGivesUpItsRoomAndItsSpacingUnlessItIsKept) {
    const NSViews views{box(10), box(20), box(30)};
    stack->setViews(views, leading);
    // The custom spacing follows the second view: 18 + 20 + 50 = 88. Hiding that view takes both
    // its width and the 50 away, and the third moves up to 18.
    stack->setCustomSpacing(50, *views[1]);
    place(stack);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{0, 18, 88}));

    views[1]->setHidden(true);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{0, 18}));
    // The hidden view takes part in the layout again, so the third returns to 88.
    stack->setDetachesHiddenViews(false);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{0, 88}));
}

TEST_F(Stack, ViewsComeAndGoWhileOtherSubviewsStay) {
    const auto first = box(10), second = box(20), third = box(30), loose = make<NSView>(CGRect{5, 5, 500, 500});
    stack->addSubview(loose);
    stack->setViews({first, second}, center);
    place(stack);

    // Replacing the views of a gravity also removes the one no longer listed from the stack's
    // subviews, while first stays and moves behind third.
    stack->setViews({third, first}, center);
    EXPECT_EQ(second->superview(), nullptr);
    stack->insertArrangedSubview(second, 1);
    EXPECT_EQ(stack->views(center), (NSViews{third, second, first}));
    // Leaving the superview is enough to leave the arrangement. What remains is 20 + 8 + 10 = 38
    // wide; the loose subview, 500 wide, does not count.
    third->removeFromSuperview();
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{0, 28}));
    EXPECT_EQ(stack->frame().width(), 38);
    EXPECT_EQ(loose->superview(), stack.get());
}

TEST_F(Stack, DistributionsDecideWhoGetsTheSpareRoom) {
    const NSViews labels{NSTextField::makeLabel("A"), NSTextField::makeLabel("A longer one")};
    // Makes the first label hold on to its natural width more firmly than the second, so that with
    // fill the second gets the spare room. Before that, with gravities, neither is stretched.
    labels[0]->setContentHuggingPriority(251, horizontal);
    stack->setViews(labels, leading);
    stack->setSpacing(0);
    (stack->widthAnchor() == 300)->setActive(true);
    place(stack);
    EXPECT_EQ(labels[1]->frame().width(), labels[1]->intrinsicContentSize().width);

    stack->setDistribution(NSStackViewDistribution::fill);
    settle();
    EXPECT_EQ(labels[1]->frame().width(), 300 - labels[0]->intrinsicContentSize().width);
    stack->setDistribution(NSStackViewDistribution::fillEqually);
    EXPECT_EQ(lefts(), (std::vector<CGFloat>{0, 150}));
}

TEST_F(Stack, ACallersRequiredConstraintBeatsAlignmentAndHugging) {
    const auto large = NSTextField::makeLabel("84", {40}), small = NSTextField::makeLabel("%");
    stack->setViews({large, small}, center);
    stack->setAlignment(NSLayoutAttribute::firstBaseline);
    for (const auto orientation : {horizontal, vertical})
        stack->setHuggingPriority(NSLayoutPriority::required, orientation);
    place(stack);
    // The baseline measured from the top of the stack, so that labels with different fonts can be
    // compared.
    const auto baseline = [&](const Ref<NSTextField>& label) {
        return placeIn(*label, *stack).minY() + *label->firstBaselineOffsetFromTop();
    };
    EXPECT_EQ(baseline(small), baseline(large));
    small->setFont({20});
    settle();
    EXPECT_EQ(baseline(small), baseline(large));

    // Both constraints contradict what the stack wants: a top 4 lower breaks the shared baseline,
    // and a start at 9 leaves a gap that hugging at required priority would close. The caller's
    // must win.
    NSLayoutConstraint::activate(
        {small->topAnchor() == large->topAnchor() + 4, large->leadingAnchor() == stack->leadingAnchor() + 9});
    settle();
    EXPECT_EQ(placeIn(*small, *stack).minY(), 4);
    EXPECT_EQ(large->frame().minX(), 9);
}

TEST_F(Stack, AHuggingRowStretchesViewsWithoutAHeightOfTheirOwnRatherThanPullingItselfIn) {
    for (const bool holdsLabelsOnly : {true, false}) {
        // Each pass needs a fresh stack, as the height constraint of the first would still be
        // active.
        stack = make<NSStackView>();
        stack->setViews(
            {NSTextField::makeLabel("Name"), holdsLabelsOnly ? NSTextField::makeLabel("Size") : make<NSView>()},
            center);
        stack->setHuggingPriority(NSLayoutPriority::required, vertical);
        const auto height = stack->heightAnchor() == 40;
        // The wish for 40 is weak. With labels alone, hugging beats it and the row is as high as a
        // label; a plain view has no height to hug, so it stretches and the row gets its 40.
        height->setPriority(NSLayoutPriority::defaultLow);
        height->setActive(true);
        place(stack);
        EXPECT_EQ(stack->frame().height(), holdsLabelsOnly ? stack->views(center)[0]->frame().height() : 40);
        if (!holdsLabelsOnly) {
            EXPECT_EQ(stack->views(center)[1]->frame().height(), 40);
        }
    }
}

TEST_F(Stack, ARowAlignedByHeightMakesAContainerAsHighAsItsTallestView) {
    const auto container = make<NSView>();
    stack->setViews({container, box(20, 60)}, leading);
    // The container has no height of its own, so it can only get the 60 from its neighbour through
    // this alignment.
    stack->setAlignment(NSLayoutAttribute::height);
    place(stack);
    EXPECT_EQ(container->frame().height(), 60);
}

} // namespace
} // namespace orvane

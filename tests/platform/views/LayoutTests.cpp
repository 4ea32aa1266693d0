/*
 * Checks the constraint layout of views against worked frames, mostly in a 400 x 300 window that
 * the fixture shows before a test body runs. The tests activate constraints or change a constant,
 * let the layout run through settle() or a direct layout call, and then compare frames; without
 * that step they would read the old ones. A view's frame() counts up from the bottom of its
 * superview, while placeIn() gives a place from the top left corner, so the two differ in y for
 * the same view. Conflicts and endless layouts show up as warnings, which takeWarnings() hands
 * over.
 */
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using enum NSUserInterfaceLayoutOrientation;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs a callback in place of the usual layout and records the sizes it is given, in order, so
// that a test can see the steps between two frames and not just the last one. The size is noted
// after the base class has taken it.
class ScriptedView final : public NSView {
public:
    void layout() override { invokeCallback(*this, onLayout); }
    void setFrameSize(CGSize size) override {
        NSView::setFrameSize(size);
        sizes.push_back(size);
    }

    std::function<void()> onLayout;
    std::vector<CGSize> sizes;
};

template <class View = NSView>
Ref<View> addChild(NSView& parent) {
    auto child = make<View>();
    // Without this the view's own empty frame would count as constraints too and compete with
    // those a test adds.
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(child);
    return child;
}

// Sets the priority before the constraint is handed on, so it is already in place when the caller
// activates the constraint.
Ref<NSLayoutConstraint> at(LayoutPriority priority, Ref<NSLayoutConstraint> constraint) {
    constraint->setPriority(priority);
    return constraint;
}

class Layout : public UITest {
protected:
    Layout() { show(content, {400, 300}); }

    Ref<NSView> content = make<NSView>();
};

// The outer box is 400 * 0.5 - 20 = 180 wide and 90 high, and its top is 20 below the content's,
// so its frame starts at 300 - 20 - 90 = 190. The inner one is centred at 200 + 30, hence 210 to
// 250, and ends 5 above the outer bottom at 110, so it spans 90 to 105 from the top.
TEST_F(Layout, ConstantsCountDownAndTowardsTheTrailingEdge) {
    const auto outer = addChild(*content), inner = addChild(*outer);
    NSLayoutConstraint::activate({
        outer->leadingAnchor() == content->leadingAnchor() + 10,
        outer->topAnchor() == content->topAnchor() + 20,
        outer->widthAnchor() == content->widthAnchor() * 0.5 - 20,
        outer->heightAnchor() == outer->widthAnchor() * 0.5,
        inner->centerXAnchor() == content->centerXAnchor() + 30,
        inner->bottomAnchor() == outer->bottomAnchor() - 5,
        inner->widthAnchor() == 40,
        inner->heightAnchor() >= 15,
    });
    settle();
    EXPECT_EQ(outer->frame(), (CGRect{10, 190, 180, 90}));
    EXPECT_EQ(placeIn(*inner, *content), (CGRect{210, 90, 40, 15}));

    // Leading is now the right edge: the outer box starts at 400 - 10 - 180 = 210, and the offset
    // of 30 from the centre counts to the left, 200 - 30 - 20 = 150. Nothing vertical changes.
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    settle();
    EXPECT_EQ(outer->frame(), (CGRect{210, 190, 180, 90}));
    EXPECT_EQ(placeIn(*inner, *content), (CGRect{150, 90, 40, 15}));
}

TEST_F(Layout, AWindowHoldsItsSizeAgainst499AndYieldsTo750KeepingItsTop) {
    const CGFloat top = window().frame().maxY();
    // The window's hold on its size lies between the two priorities: the wish for a width of 700
    // at 499 loses and the width stays 400, while the height of 500 at 750 wins.
    NSLayoutConstraint::activate({at(499, content->widthAnchor() >= 700), at(750, content->heightAnchor() >= 500)});
    window().layoutIfNeeded();
    EXPECT_EQ(window().frame().size, (CGSize{400, 500}));
    EXPECT_EQ(window().frame().maxY(), top);
}

TEST_F(Layout, WhatIsLeftOpenIsSmallestAtTheTopLeadingCornerWhateverCameBefore) {
    const auto box = addChild(*content);
    NSLayoutConstraint::activate({box->widthAnchor() >= 30, box->heightAnchor() >= 10});
    // These pull the box to the trailing edge, the middle and a height of 99 for one layout. Once
    // they are gone, only the two minimums are left, and the result must not depend on where the
    // box was.
    const NSLayoutConstraints passing{box->trailingAnchor() == content->trailingAnchor(), box->heightAnchor() == 99,
                                      box->topAnchor() == content->centerYAnchor()};
    NSLayoutConstraint::activate(passing);
    settle();
    NSLayoutConstraint::deactivate(passing);
    settle();
    EXPECT_EQ(placeIn(*box, *content), (CGRect{0, 0, 30, 10}));
}

TEST_F(Layout, AConstraintLivesOnTheCommonAncestorAndGoesWithEitherView) {
    const auto left = addChild(*content), right = addChild(*content);
    auto leaf = addChild(*left);
    const auto across = leaf->widthAnchor() == right->widthAnchor(), within = leaf->topAnchor() == left->topAnchor();
    // Activating the same constraint twice registers it once. It joins a view inside left to
    // right, so it is held by content, their nearest common ancestor; the other one stays within
    // left and is not listed here.
    NSLayoutConstraint::activate({across, within, across});
    EXPECT_THAT(content->constraints(), ElementsAre(across));
    settle();

    // Adding a view again to the superview it already has moves it to the end of the subviews, and
    // must not drop the constraints that reach into it.
    content->addSubview(left);
    EXPECT_TRUE(across->isActive());
    EXPECT_THAT(content->subviews(), ElementsAre(right, left));

    // Now leaf and right share no ancestor, so the constraint between them ends, while the one
    // inside the detached tree lives on.
    left->removeFromSuperview();
    EXPECT_FALSE(across->isActive());
    EXPECT_TRUE(within->isActive());
    leaf->removeFromSuperview();
    // This lets go of the last reference to the view. The constraint is still held here but does
    // not keep its item alive, and reports null for it.
    leaf = nullptr;
    EXPECT_EQ(within->firstItem(), nullptr);
}

TEST_F(Layout, AConflictIsNamedOnceAndEndsWithItsCause) {
    const auto box = addChild(*content);
    box->setIdentifier("box");
    const auto older = box->widthAnchor() == 100;
    NSLayoutConstraint::activate({older, box->widthAnchor() == 100, box->heightAnchor() == 10});
    settle();
    EXPECT_TRUE(takeWarnings().empty()) << "duplicates are harmless";

    const auto taller = box->heightAnchor() >= 50;
    taller->setActive(true);
    settle();
    // The new size forces another solve with the conflict still there, which must not add a second
    // warning.
    window().setContentSize({500, 300});
    settle();
    EXPECT_THAT(takeWarnings(),
                ElementsAre(AllOf(HasSubstr("Set aside: NSView \"box\".height >= 50"), HasSubstr(".height == 10"))));
    EXPECT_EQ(box->frame().size, (CGSize{100, 10}));

    // Index 2 is the height of 10, after the two equal widths. Once it goes, the constraint that
    // was set aside takes hold without being activated again.
    box->constraints()[2]->setActive(false);
    settle();
    EXPECT_EQ(box->frame().height(), 50);
}

TEST_F(Layout, AWrappingLabelsHeightFollowsItsWidthAlsoOutsideAWindow) {
    const auto card = make<NSView>();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto label = NSTextField::makeLabel("Threats are stopped before they can do any harm");
    card->addSubview(label);
    NSLayoutConstraint::activate({
        label->topAnchor() == card->topAnchor() + 4,
        label->bottomAnchor() == card->bottomAnchor(),
        label->leadingAnchor() == card->leadingAnchor(),
        label->trailingAnchor() == card->trailingAnchor(),
    });
    const auto [natural, line] = label->intrinsicContentSize();
    EXPECT_EQ(card->fittingSize(), (CGSize{natural, line + 4}));

    // At 70% of its natural width the text needs two lines, so the fitting height becomes twice
    // the line height plus the 4 above the label.
    const auto width = card->widthAnchor() == natural * 0.7;
    width->setActive(true);
    EXPECT_EQ(card->fittingSize().height, 2 * line + 4);
    EXPECT_EQ(card->frame(), CGRect{}) << "measuring moves nothing";
    // Asking the label is enough to lay out the card's whole tree, though the width that decides
    // is set on the card.
    label->layoutSubtreeIfNeeded();
    EXPECT_EQ(label->frame().height(), 2 * line);

    width->setConstant(1000);
    label->layoutSubtreeIfNeeded();
    EXPECT_EQ(label->frame().size, (CGSize{1000, line}));
}

// Each tree's engine keeps its own record of the views in it, and the views point at the record of the one that
// places them; moving a card out of one tree and into another, and measuring it meanwhile, must leave no stale one.
TEST_F(Layout, AViewMovedBetweenTreesIsPlacedByTheTreeItIsIn) {
    const auto card = make<NSView>(CGRect{0, 0, 200, 100});
    const auto badge = addChild(*card);
    const auto leading = badge->leadingAnchor() == card->leadingAnchor() + 10;
    // The two inequalities are what give the card a fitting size: with a leading constant of 20 it
    // needs 20 + 30 by 5 + 20. The expected y of 75 is 100 - 5 - 20.
    NSLayoutConstraint::activate({leading, badge->topAnchor() == card->topAnchor() + 5, badge->widthAnchor() == 30,
                                  badge->heightAnchor() == 20, badge->trailingAnchor() <= card->trailingAnchor(),
                                  badge->bottomAnchor() <= card->bottomAnchor()});
    const auto expectBadgeAt = [&](CGFloat x, const std::string& when) {
        EXPECT_EQ(badge->frame(), (CGRect{x, 75, 30, 20})) << when;
    };
    card->layoutSubtreeIfNeeded();
    expectBadgeAt(10, "on its own");

    content->addSubview(card);
    leading->setConstant(20);
    settle();
    expectBadgeAt(20, "in the window");
    EXPECT_EQ(card->fittingSize(), (CGSize{50, 25}));
    leading->setConstant(30);
    settle();
    expectBadgeAt(30, "in the window, once measured");

    card->removeFromSuperview();
    leading->setConstant(40);
    card->layoutSubtreeIfNeeded();
    expectBadgeAt(40, "on its own again");
}

TEST_F(Layout, ViewsPlacedByFrameTakePartAndASolvedFrameComesBack) {
    const auto fixed = make<NSView>(CGRect{50, 100, 60, 20});
    // The window grows by 100 x 30. The left margin takes the width, moving the view from 50 to
    // 150, and the height grows from 20 to 50, so the follower starts at 150 + 60 = 210.
    fixed->setAutoresizingMask({Autoresizing::minXMargin, Autoresizing::height});
    content->addSubview(fixed);
    const auto follower = addChild<ScriptedView>(*content);
    NSLayoutConstraint::activate({
        follower->leadingAnchor() == fixed->trailingAnchor(),
        follower->topAnchor() == fixed->topAnchor(),
        follower->widthAnchor() == 10,
        follower->heightAnchor() == fixed->heightAnchor(),
    });
    settle();
    window().setContentSize({500, 330});
    settle();
    EXPECT_EQ(follower->frame(), (CGRect{210, 100, 10, 50}));

    // Overwrites the solved frame by hand. No constraint has changed, yet the next layout must put
    // it back, and the recorded sizes show the empty one in between.
    follower->setFrame({});
    follower->layoutSubtreeIfNeeded();
    EXPECT_EQ(follower->frame(), (CGRect{210, 100, 10, 50}));
    EXPECT_THAT(follower->sizes, ElementsAre(CGSize{10, 20}, CGSize{10, 50}, CGSize{}, CGSize{10, 50}));
}

TEST_F(Layout, LayoutMayChangeConstraintsAndAlwaysEnds) {
    const auto box = addChild<ScriptedView>(*content);
    const auto width = box->widthAnchor() == 1;
    width->setActive(true);
    CGFloat limit = 5;
    // Each layout asks for one more point of width and starts a nested layout from within itself.
    // With the limit at 5 the width climbs from 1 and then the constant stops changing, so the
    // layout comes to rest.
    box->onLayout = [&] {
        width->setConstant(std::min(box->frame().width() + 1, limit));
        box->layoutSubtreeIfNeeded();
    };
    settle();
    EXPECT_EQ(box->frame().width(), 5);

    // Now the limit is out of reach, so the layout has to be cut off, with a single warning.
    limit = 1e6;
    box->setNeedsLayout();
    settle();
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("does not come to rest")));
}

TEST_F(Layout, AScrollViewScrollsADocumentThatIsConstrainedAcrossItsClipView) {
    const auto scrollView = make<NSScrollView>();
    scrollView->setHasVerticalScroller(true);
    const auto document = make<NSView>();
    document->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->setDocumentView(document);
    const auto height = document->heightAnchor() == 1000;
    // The document is tied to the top of the scroll view, past the clip view between them, and
    // must still be free to scroll.
    NSLayoutConstraint::activate({height, document->widthAnchor() == scrollView->widthAnchor(),
                                  document->topAnchor() == scrollView->topAnchor()});
    show(scrollView, {300, 200});
    const auto offset = [&] { return -placeIn(*document, *scrollView).minY(); };

    scroll(*scrollView, 50);
    EXPECT_EQ(offset(), 50);
    NSScroller& scroller = scrollView->verticalScroller();
    const CGPoint grip = scroller.knobRect().center();
    mouseDown(scroller, grip);
    // A document five times as high as the view moves 5 points for each point of the knob, so 40
    // down adds 200 to the 50. Straying 80 sideways off the scroller does not end the drag.
    hover(scroller, grip + CGPoint{-80, 40});
    mouseUp();
    EXPECT_EQ(offset(), 250);
    // Scrolling stops at 1000 - 200 = 800.
    scroll(*scrollView, 5000);
    EXPECT_EQ(offset(), 800);

    // A document lower than the view has nothing to scroll: it returns to the top from an offset
    // of 800 and the scroller hides.
    height->setConstant(150);
    settle();
    EXPECT_EQ(placeIn(*document, *scrollView), (CGRect{0, 0, 300, 150}));
    EXPECT_TRUE(scroller.isHidden());
}

} // namespace
} // namespace orvane

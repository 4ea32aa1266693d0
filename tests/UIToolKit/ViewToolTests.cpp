/*
 * Covers the small view tools: constraint sets under keys, a weak view holder, walks over pairs
 * and subviews, view reuse, animations and image drawing. The animation tests move time on by hand
 * with advance, so states in the middle of an animation can be checked exactly.
 */
#include "UIToolKit/Images.h"
#include "UIToolKit/ORVWeakViewHolder.h"
#include "UIToolKit/RVOConstraintManager.h"
#include "UIToolKit/ReusableView.h"
#include "UIToolKit/Sequences.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/ViewAnimations.h"
#include "UIToolKit/ViewTree.h"
#include "UIToolKit/Views.h"
#include "tests/support/UITest.h"

#include <algorithm>

namespace orvane {
namespace {

using ViewTools = UITest;

class StackAnimator final : public Object, public RVOViewAppearanceAnimator {
public:
    void add(NSView& view) override { stack->addArrangedSubview(view); }
    void remove(NSView& view) override { stack->removeView(view); }
    // The position is looked up before the old view is removed, as it would be lost afterwards. A
    // view that is not in the stack gives the end position, so the new one is appended.
    void replace(NSView& view, NSView& with) override {
        const NSViews arranged = stack->arrangedSubviews();
        stack->insertArrangedSubview(with, std::ranges::find(arranged, &view, &Ref<NSView>::get) - arranged.begin());
        remove(view);
    }

    Ref<NSStackView> stack = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural});
};

TEST_F(ViewTools, TheConstraintManagerSwitchesWholeSetsAndForgetsWithoutTouching) {
    const auto view = views::make();
    const auto narrow = view->widthAnchor() == 10, wide = view->widthAnchor() == 90, tall = view->heightAnchor() == 50;
    const auto manager = make<RVOConstraintManager<std::string>>();
    manager->set("narrow", true, {narrow});
    manager->set("tall", true, {tall});
    manager->set("wide", false, {wide});
    EXPECT_EQ(view->fittingSize(), (CGSize{10, 50}));
    // False means that nothing changed: the set was active already, or the key is not known.
    EXPECT_FALSE(manager->setActive("narrow", true));
    EXPECT_FALSE(manager->setActive("unknown", true));

    EXPECT_TRUE(manager->activate("wide", true));
    EXPECT_TRUE(manager->activate("wide", true));
    // Activating one key switched off both others. With the height constraint gone, the height
    // falls to 0.
    EXPECT_EQ(view->fittingSize(), (CGSize{90, 0}));

    // Replacing a set under an active key neither turns off the old constraints nor turns on the
    // new ones. The width of 90 thus stays active without the manager knowing it, which is why it
    // survives removeAll below.
    manager->set("wide", true, {tall});
    EXPECT_FALSE(tall->isActive()) << "the key already counted as active";
    manager->remove("wide");
    manager->setActive("tall", true);
    manager->removeAll(true);
    EXPECT_EQ(view->fittingSize(), (CGSize{90, 0}));
    EXPECT_FALSE(manager->constraints("tall"));
}

TEST_F(ViewTools, TheWeakHolderMakesItsViewAgainOnlyOnceItIsGone) {
    const auto holder = make<ORVWeakViewHolder<NSView>>();
    int setups = 0;
    const auto create = [&] {
        // Counts a setup only if the holder already returns the new view while the setup runs.
        return holder->create([&](NSView& view) { setups += holder->view() == &view; }, [] { return views::make(); });
    };
    auto owned = create();
    EXPECT_EQ(create(), owned);
    owned = nullptr;
    create();
    // The first and the last call made a view. The one in between found the view still alive and
    // skipped the setup.
    EXPECT_EQ(setups, 2);
}

TEST_F(ViewTools, PairsAreNeighbours) {
    // When looping, the last element is paired with the first, so a single element meets itself
    // and an empty list gives no pair. Without looping, three numbers give two pairs: 1 + 2 and 2
    // + 4.
    for (const auto& [elements, looped] :
         {std::pair<std::vector<char>, std::string>{{'a', 'b', 'c'}, "ab bc ca "}, {{'a'}, "aa "}, {{}, ""}}) {
        std::string visited;
        forEachPair(elements, true, [&](char first, char second) { visited += {first, second, ' '}; });
        EXPECT_EQ(visited, looped);
    }
    EXPECT_EQ(mapPairs(std::vector{1, 2, 4}, std::plus()), (std::vector{3, 6}));
}

TEST_F(ViewTools, DescendantsAreVisitedFamilyByFamilyUntilOneIsAccepted) {
    const auto named = [](std::string name, const NSViews& subviews = {}) {
        auto view = views::make();
        view->setIdentifier(std::move(name));
        for (const auto& subview : subviews)
            view->addSubview(subview);
        return view;
    };
    const auto root = named("r", {named("a", {named("c", {named("d")})}), named("b", {named("e"), named("f")})});
    std::string order;
    EXPECT_TRUE(enumSubviews(*root, [&](NSView& view) { return (order += view.identifier()).back() == 'e'; }));
    // Siblings come first, then the subtree of each in turn: a and b, then c and d below a, then
    // e. A walk level by level would reach e before d. The root is not visited, and accepting e
    // ends the walk before f.
    EXPECT_EQ(order, "abcde");
    EXPECT_FALSE(
        enumSubviews(*root, [&](NSView& view) { return !isSubviewOf(view, *root) || isSubviewOf(view, view); }));
}

TEST_F(ViewTools, ASpareViewIsReusedOnlyIfItIsOfTheClassAskedFor) {
    struct {
        Ref<NSView> makeView(const std::string&) const { return spare; }
        Ref<NSView> spare = views::make();
    } table;
    // The table hands out its spare view whatever its class. A plain view is therefore passed over
    // and a new image view is made, which also receives the identifier.
    const auto fetch = [&] { return reusableView<NSImageView>(table, "icon", [] { return makeImageView(nullptr); }); };
    const auto [created, reused] = fetch();
    EXPECT_FALSE(reused);
    EXPECT_EQ(created->identifier(), "icon");
    table.spare = created;
    EXPECT_TRUE(fetch().reused);
}

TEST_F(ViewTools, StackItemsSlideIntoPlaceAndShownOnesAppearAfterwards) {
    const auto first = views::make(50, 100), second = views::make(50, 20);
    const auto stack =
        VStack({.spacing = 0, .alignment = HorizontalAlignment::natural, .leadingViews = {first, second}});
    show(stack, {200, 200});
    // Layer frames count from the bottom, so subtracting from the height of 200 gives the distance
    // from the top. The presentation layer holds the position shown in mid-animation.
    const auto shownTop = [&] { return 200 - second->layer()->presentation()->frame().maxY(); };

    int completions = 0;
    hideViews(*stack, {first}, true, [&] { ++completions; });
    advance(0.1);
    // The second view is on its way from 100, below the first one, up to 0.
    EXPECT_TRUE(shownTop() > 0 && shownTop() < 100) << shownTop();
    EXPECT_EQ(completions, 0);
    advance(0.2);
    EXPECT_EQ(shownTop(), 0);
    EXPECT_EQ(completions, 1);

    showViews(*stack, {first}, true);
    advance(0.29);
    // Room is made first: the view stays transparent until the 0.3 seconds are over, then appears
    // at once.
    EXPECT_EQ(first->alphaValue(), 0);
    advance(0.01);
    EXPECT_EQ(first->alphaValue(), 1);

    // Without animation the completion runs before the call returns and finds the view hidden
    // already.
    hideViews(*stack, {first}, false, [&] { completions += first->isHidden(); });
    EXPECT_EQ(completions, 2);
}

TEST_F(ViewTools, APlaceholderMakesAndGivesBackRoomWhileItsAnimatorLives) {
    auto animator = make<StackAnimator>();
    // A reference of its own keeps the stack alive when the animator is released further down.
    const auto stack = animator->stack;
    const auto card = views::make(80, 60);
    place(stack);

    animateAddition(*card, *animator, 1);
    advance(0.3);
    EXPECT_TRUE(stack->frame().height() > 0 && stack->frame().height() < 60);
    // While the room grows, a placeholder stands in for the card, which enters the stack only at
    // the end.
    EXPECT_EQ(card->superview(), nullptr);
    advance(0.7);
    EXPECT_EQ(stack->arrangedSubviews(), NSViews{card});

    animateRemoval(*card, *animator, 1);
    settle();
    // The placeholder takes over the card's full size first, so the stack does not jump before it
    // starts to shrink.
    EXPECT_EQ(stack->frame().size, (CGSize{80, 60}));
    advance(1);
    EXPECT_TRUE(stack->subviews().empty());

    animateAddition(*card, *animator, 1);
    // The running animation does not keep the animator alive, so once it is gone the card is never
    // added.
    animator = nullptr;
    advance(1);
    EXPECT_EQ(card->superview(), nullptr);
}

TEST_F(ViewTools, ImagesAreStretchedAndRecomposited) {
    // Only the left column of the image is filled. Stretched from 2 to 10 across, it covers x from
    // 0 to 4, so pixel 3 is opaque and pixel 6 is clear.
    const auto half = make<NSImage>(CGSize{2, 2}, [](CGContext& context, const CGRect&) {
        context.fill({0, 0, 1, 2});
    });
    const CGImage stretched = resize(*half, 10, 4)->cgImage();
    EXPECT_EQ(std::pair(stretched.width(), stretched.height()), std::pair(10, 4));
    EXPECT_EQ(stretched.pixel(3, 3).alpha, 1);
    EXPECT_EQ(stretched.pixel(6, 0).alpha, 0);
    EXPECT_NEAR(transform(*half, NSCompositingOperation::normal, 0.4)->cgImage().pixel(0, 0).alpha, 0.4, 0.01);
    // With sourceIn the source shows only where something was drawn before, and on an empty canvas
    // nothing remains.
    EXPECT_EQ(transform(*half, NSCompositingOperation::sourceIn, 1)->cgImage().pixel(0, 0).alpha, 0);
}

} // namespace
} // namespace orvane

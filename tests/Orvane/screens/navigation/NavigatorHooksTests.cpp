/*
 * Checks the helpers that add and remove child controllers while calling the navigation hooks of
 * those that are screens. Recording screens write each hook to one shared log, so its order shows
 * how the steps of several children interleave. The add helper used for preparation leaves no
 * trace in that log, which therefore holds just what the functions under test caused. The
 * remaining cases cover the search for a lockable ancestor and the helpers for sequences of
 * controllers.
 */
#include "../RecordingScreen.h"
#include "Orvane/screens/navigation/NavigatorHooks.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NavigatorHooks : public HostTest {
protected:
    Ref<RecordingScreen<>> screen(const std::string& name) {
        return host().makeController<RecordingScreen<>>(name, log);
    }

    std::vector<std::string> log;
    Ref<NSViewController> parent = make<NSViewController>();
};

TEST_F(NavigatorHooks, ChildrenJoinOneAfterTheOtherWithTheirHooksAndPlainControllersWithout) {
    const auto first = screen("first");
    const auto second = screen("second");
    // The first child has to finish its transition before the second is told that it will be
    // added.
    addChildrenToNavigator(*parent, {first, second});
    EXPECT_THAT(log, ElementsAre("first willAdd", "first didEnd", "second willAdd", "second didEnd"));

    const auto plain = make<NSViewController>();
    addChildToNavigator(*parent, plain);
    EXPECT_EQ(parent->children(), (std::vector<Ref<NSViewController>>{first, second, plain}));
    EXPECT_EQ(log.size(), 4);
    // Joining a parent must not load the view. The question is put through isViewLoaded, since
    // asking for the view would load it.
    EXPECT_FALSE(plain->isViewLoaded());
}

TEST_F(NavigatorHooks, RemovingWalksTheChildrenThatWereThereAtTheStart) {
    const auto kept = screen("kept");
    const auto gone = screen("gone");
    const auto plain = make<NSViewController>();
    add(*parent, {kept, gone, plain});

    std::vector<NSViewController*> asked;
    // The predicate answers true for a child that is to go. The walk covers the three children
    // present at the start, so the one added midway is neither asked nor removed, and two remain:
    // kept and late.
    removeChildrenFromNavigator(*parent, [&](NSViewController& child) {
        asked.push_back(&child);
        if (&child == kept.get())
            parent->addChild(screen("late")); // Not visited.
        return &child != kept.get();
    });
    EXPECT_THAT(asked, ElementsAre(kept.get(), gone.get(), plain.get()));
    EXPECT_THAT(log, ElementsAre("gone willRemove", "gone didRemove"));
    ASSERT_EQ(parent->children().size(), 2);
    EXPECT_EQ(parent->children().front(), kept);

    log.clear();
    removeChildrenFromNavigator(*parent, [](NSViewController&) { return false; });
    EXPECT_THAT(log, IsEmpty());
    removeChildren(*parent);
    EXPECT_THAT(parent->children(), IsEmpty());
    // With no children left the predicate must not be called at all, so calling it fails the test.
    removeChildrenFromNavigator(*parent, [](NSViewController&) -> bool {
        ADD_FAILURE() << "asked without children";
        return true;
    });
}

TEST_F(NavigatorHooks, HooksPassOnlyToTheDirectChildrenThatAreScreens) {
    // Without children this has to pass quietly and leave the log empty.
    propagateWillAddToNavigator(*parent);
    const auto child = screen("child");
    add(*parent, {child, make<NSViewController>()});
    // The grandchild is a screen too, but the hooks stop one level down; passing them on is left
    // to the child.
    add(*child, {screen("grandchild")});
    propagateWillAddToNavigator(*parent);
    propagateScreenTransitionDidEnd(*parent);
    propagateWillRemoveFromNavigator(*parent);
    propagateDidRemoveFromNavigator(*parent);
    EXPECT_THAT(log, ElementsAre("child willAdd", "child didEnd", "child willRemove", "child didRemove"));
}

TEST_F(NavigatorHooks, TheLockableParentIsTheNearestLockableAncestorButNeverTheControllerItself) {
    const auto grandparent = host().makeController<RVOLockableViewControllerBase>();
    const auto lockable = host().makeController<RVOLockableViewControllerBase>();
    EXPECT_EQ(lockableParent(*lockable), nullptr);

    const auto plain = make<NSViewController>();
    const auto leaf = make<NSViewController>();
    add(*grandparent, {lockable});
    add(*lockable, {plain});
    add(*plain, {leaf});
    // From leaf the search passes plain and stops at lockable, although grandparent would qualify
    // as well.
    EXPECT_EQ(lockableParent(*leaf), lockable.get());
    EXPECT_EQ(lockableParent(*lockable), grandparent.get());
}

TEST_F(NavigatorHooks, SequencesGiveTheirViewsAndLeaveTheirParents) {
    const auto first = screen("first");
    const auto second = screen("second");
    add(*parent, {first, second});
    EXPECT_EQ(viewsOf(parent->children()), (NSViews{first->view(), second->view()}));
    // Takes the parent's own children, whose number falls as they leave, and both still have to
    // go. Unlike removeChildrenFromNavigator, it calls no hooks.
    removeFromParent(parent->children());
    EXPECT_THAT(parent->children(), IsEmpty());
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
} // namespace orvane

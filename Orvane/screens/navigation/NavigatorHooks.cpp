/*
 * Moves child controllers in and out of a parent and, for those that are a `ViewControllerBase`,
 * wraps the move in navigator hooks. The functions named for the navigator call the hooks
 * themselves, finishing one child before the next, while the propagating ones move nothing and
 * hand a single hook on through `passOn`. No state is kept between calls: each works from the
 * controllers it is given and their present place in the tree.
 */
#include "Orvane/screens/navigation/NavigatorHooks.h"

#include "Orvane/screens/controllers/RVOLockableViewControllerBase.h"

namespace orvane {
namespace {

void passOn(NSViewController& parent, void (ViewControllerBase::*hook)()) {
    // Collected first, with a reference to each, so that a hook may add or remove children without
    // upsetting the loop. A screen that an earlier hook removes still gets its own call.
    std::vector<Ref<ViewControllerBase>> screens;
    for (const auto& child : parent.children()) {
        if (const auto screen = child.as<ViewControllerBase>())
            screens.push_back(screen);
    }
    for (const auto& screen : screens)
        ((*screen).*hook)();
}

} // namespace

void add(NSViewController& parent, const std::vector<Ref<NSViewController>>& children) {
    for (const auto& child : children)
        parent.addChild(child);
}

void removeChildren(NSViewController& parent) {
    removeFromParent(parent.children());
}

void addChildToNavigator(NSViewController& parent, Ref<NSViewController> child) {
    const auto screen = child.as<ViewControllerBase>();
    if (screen)
        screen->willAddToNavigator();
    parent.addChild(child);
    if (screen)
        screen->screenTransitionDidEnd();
}

void addChildrenToNavigator(NSViewController& parent, const std::vector<Ref<ViewControllerBase>>& children) {
    for (const auto& child : children)
        addChildToNavigator(parent, child);
}

void removeChildrenFromNavigator(NSViewController& parent, const std::function<bool(NSViewController&)>& where) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since removing a child changes the list
    const std::vector<Ref<NSViewController>> snapshot = parent.children();
    for (const auto& child : snapshot) {
        // Asked just before this child's own turn, so `where` already sees the parent without the
        // children picked earlier.
        if (!where(*child))
            continue;
        const auto screen = child.as<ViewControllerBase>();
        if (screen)
            screen->willRemoveFromNavigator();
        child->removeFromParent();
        if (screen)
            screen->didRemoveFromNavigator();
    }
}

RVOLockableViewControllerBase* lockableParent(const NSViewController& controller) {
    for (NSViewController* ancestor = controller.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* lockable = dynamic_cast<RVOLockableViewControllerBase*>(ancestor))
            return lockable;
    }
    // Also the result for a controller that has no parent, since the loop then never runs.
    return nullptr;
}

void propagateWillAddToNavigator(NSViewController& parent) {
    passOn(parent, &ViewControllerBase::willAddToNavigator);
}

void propagateScreenTransitionDidEnd(NSViewController& parent) {
    passOn(parent, &ViewControllerBase::screenTransitionDidEnd);
}

void propagateWillRemoveFromNavigator(NSViewController& parent) {
    passOn(parent, &ViewControllerBase::willRemoveFromNavigator);
}

void propagateDidRemoveFromNavigator(NSViewController& parent) {
    passOn(parent, &ViewControllerBase::didRemoveFromNavigator);
}

} // namespace orvane

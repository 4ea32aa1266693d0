#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

#include <ranges>

// Child screens that come and go without animation. The navigator hooks run only on controllers that are a
// `ViewControllerBase`; any other controller is moved the same way without them. Views are the caller's to place and
// remove. Main thread only.

namespace orvane {

class RVOLockableViewControllerBase;

/// Adds each in order, without hooks.
void add(NSViewController& parent, const std::vector<Ref<NSViewController>>& children);
/// Removes every child that the parent has now, without hooks.
void removeChildren(NSViewController& parent);

/// `willAddToNavigator`, then the child joins the parent, then `screenTransitionDidEnd`.
void addChildToNavigator(NSViewController& parent, Ref<NSViewController> child);
/// Each in order, the first finished before the second starts.
void addChildrenToNavigator(NSViewController& parent, const std::vector<Ref<ViewControllerBase>>& children);
/// Asks `where` of each child that the parent has at the start, in order. Each that it picks gets
/// `willRemoveFromNavigator`, leaves the parent, and gets `didRemoveFromNavigator`. `where` is not kept.
void removeChildrenFromNavigator(NSViewController& parent, const std::function<bool(NSViewController&)>& where);

/// The nearest lockable controller above this one, which itself doesn't count.
RVOLockableViewControllerBase* lockableParent(const NSViewController& controller);

// Each passes one hook to the direct children that are screens, as they are when it is called.

void propagateWillAddToNavigator(NSViewController& parent);
void propagateScreenTransitionDidEnd(NSViewController& parent);
void propagateWillRemoveFromNavigator(NSViewController& parent);
void propagateDidRemoveFromNavigator(NSViewController& parent);

/// Takes each from its parent, in order, without hooks. A parent's own list of children may be passed.
template <std::ranges::input_range Controllers>
void removeFromParent(const Controllers& controllers) {
    std::vector<Ref<NSViewController>> snapshot;
    snapshot.reserve(controllers.size());
    for (const auto& controller : controllers)
        snapshot.emplace_back(controller);
    for (const auto& controller : snapshot)
        controller->removeFromParent();
}

/// Their views in order, loaded where they were not yet. (`views` names the namespace of plain views.)
template <std::ranges::input_range Controllers>
NSViews viewsOf(const Controllers& controllers) {
    NSViews found;
    for (const auto& controller : controllers)
        found.push_back(controller->view());
    return found;
}

} // namespace orvane

/*
 * Answers questions about the view tree by climbing to superviews or by walking down through
 * subviews.
 */
#include "UIToolKit/ViewTree.h"

#include <algorithm>

namespace orvane {

bool isSubviewOf(const NSView& view, const NSView& ancestor) {
    // Starting from the superview keeps a view from counting as its own subview.
    return view.superview() && view.superview()->isDescendantOf(ancestor);
}

bool enumSubviews(const NSView& view, const std::function<bool(NSView&)>& callback) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since the callback may change the subviews
    const NSViews subviews = view.subviews();
    // With B and C here, D in B, E in D and F in C, the order is B, C, D, E, F.
    return std::ranges::any_of(subviews, [&](const auto& subview) { return callback(*subview); }) ||
           std::ranges::any_of(subviews, [&](const auto& subview) { return enumSubviews(*subview, callback); });
}

} // namespace orvane

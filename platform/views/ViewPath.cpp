/*
 * Turns a view's position under a root into a list of subview indexes by walking up its
 * superviews, and follows such a list down again to a view.
 */
#include "platform/views/ViewPath.h"

#include <algorithm>

namespace orvane {

std::optional<ViewPath> ViewPath::of(const NSView& view, const NSView& root) {
    ViewPath path;
    for (const NSView* at = &view; at != &root; at = at->superview()) {
        const NSView* superview = at->superview();
        if (!superview)
            return std::nullopt;
        const auto& siblings = superview->subviews();
        const auto place = std::ranges::find(siblings, at, &Ref<NSView>::get);
        path.places.push_back(static_cast<std::size_t>(place - siblings.begin()));
    }
    if (path.places.empty())
        return std::nullopt;
    // The walk went upwards: subview 2 of the root's subview 0 was gathered as 2, 0 and is kept as
    // 0, 2.
    std::ranges::reverse(path.places);
    return path;
}

NSView* ViewPath::find(NSView& root) const {
    NSView* at = &root;
    for (const std::size_t place : places) {
        if (place >= at->subviews().size())
            return nullptr;
        at = at->subviews()[place].get();
    }
    return at;
}

} // namespace orvane

#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Where a view lies under another: its place among its superview's subviews, and theirs, from the top down. The same
/// place can be found again in a tree that has been built afresh in the same shape, as a screen is when a person comes
/// back to it or the look changes.
struct ViewPath {
    /// Null when `view` doesn't lie under `root` or is `root` itself.
    static std::optional<ViewPath> of(const NSView& view, const NSView& root);
    /// The view at this place under `root`, or null where the tree has no such place.
    NSView* find(NSView& root) const;

    /// From `root`'s subviews down.
    std::vector<std::size_t> places;

    bool operator==(const ViewPath&) const = default;
};

} // namespace orvane

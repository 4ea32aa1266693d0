#pragma once

#include "platform/views/NSStackView.h"

namespace orvane {

/// Where `interleaved` puts a view beyond those between two others.
struct Interleaving {
    /// One more before the first view.
    bool prepend = false;
    /// None after the last view.
    bool excludeLastItem = false;
};

/// The views, each followed by a new one from `factory`, such as a separator.
NSViews interleaved(const NSViews& views, const std::function<Ref<NSView>()>& factory, Interleaving interleaving);

/// Lines up the views that have the same place in the same gravity of the two stacks.
void verticallyAllignSubviews(NSStackView& stack, NSStackView& withSubviewsOf, NSLayoutAttribute usingAttribute);

// These set the content hugging, not the stack's own, and return the stack.

Ref<NSStackView> hhugging(Ref<NSStackView> stack, LayoutPriority priority = NSLayoutPriority::required);
Ref<NSStackView> vhugging(Ref<NSStackView> stack, LayoutPriority priority = NSLayoutPriority::required);

} // namespace orvane

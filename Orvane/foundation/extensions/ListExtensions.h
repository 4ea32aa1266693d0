#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "platform/views/NSStackView.h"

namespace orvane {

class NSTableView;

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

/// Selects a row and brings it to the middle of the scroll view, even where that scrolls beyond an end. Does nothing
/// unless the table lies directly in a scroll view's document.
void scrollToCenter(NSTableView& table, int row, bool animated);

void setAccessibilityIdentifierSafe(NSAccessibility& menuItem, const BRXAccessibilityIdentifier& identifier);

} // namespace orvane

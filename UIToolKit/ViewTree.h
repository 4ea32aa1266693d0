#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// At any depth. A view is no subview of itself.
bool isSubviewOf(const NSView& view, const NSView& ancestor);

/// Offers each descendant to `callback` until that returns true, and returns whether it did. A view's subviews all
/// come before any of theirs.
bool enumSubviews(const NSView& view, const std::function<bool(NSView&)>& callback);

} // namespace orvane

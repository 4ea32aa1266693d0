#pragma once

#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"

// Backgrounds, lines and arrows that are added to a view in one call.

namespace orvane {

/// Puts `view` inside a new fill view, which the caller places where `view` was meant to go.
Ref<BRXFillView> addBackgroundFillView(NSView& view, const NSColor& withColor, const BRXCornerSettings& cornerSettings);

/// The left one is the leading one.
struct SeparatorInsets {
    CGFloat left = 0, right = 0;
};

/// `allignedTo` is the top or the bottom.
Ref<BRXSeparator> addHorizontalSeparator(NSView& view, NSLayoutAttribute allignedTo, SeparatorInsets insets = {});
Ref<BRXSeparator> addVerticalSeparator(NSView& view, HorizontalAlignment allignedTo);

/// Centred vertically. The measures are crossed, as for an arrow that lies on its side: `width` is how high it is and
/// `height` how wide. A negative `trailing` moves it in from the edge.
Ref<BRXAccessoriesArrowView> addAccessoryArrow(NSView& view, CGFloat width, CGFloat height, CGFloat trailing);
/// Fills the view but for the insets, of which the left one is the leading one.
Ref<BRXAccessoriesArrowView> addAccessoryArrow(NSView& view, const NSEdgeInsets& insets);

// An arrow is collapsed while it points down, and expanded otherwise. Expanding it turns it up.
bool expanded(const BRXAccessoriesArrowView& arrow);
void setExpanded(BRXAccessoriesArrowView& arrow, bool expanded);
bool collapsed(const BRXAccessoriesArrowView& arrow);
void setCollapsed(BRXAccessoriesArrowView& arrow, bool collapsed);

} // namespace orvane

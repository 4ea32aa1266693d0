#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "Orvane/screens/views/TabsButtonWrapperView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

// The parts that the screen views have in common. Each function adds what it makes and returns the constraints that
// place it, inactive, for the screen to activate with its own.

namespace orvane::screenLayout {

/// Warning cards for a screen's details: a column that stays hidden until the screen fills and shows it.
Ref<NSStackView> makeCardStack();

/// The header over the hidden cards. Hidden views give up their room, so the header stands alone at first.
Ref<NSStackView> makeTopStack(RVOScreenHeaderView& header, NSStackView& cards);
/// Pins the stack to the top and the sides, and the header across it.
NSLayoutConstraints topStackConstraints(NSView& view, NSStackView& topStack, RVOScreenHeaderView& header);

/// With the screens' paddings.
Ref<TabsButtonWrapperView> makeTabsRow(HorizontalAlignment alignment);

/// The cards 56 points in, and the tabs across the view from `top` down.
NSLayoutConstraints tabsRowConstraints(NSView& view, NSView& tabsRow, NSView& cards, NSLayoutYAxisAnchor top);

/// Across the width and to the bottom of the view, from `top` down.
NSLayoutConstraints fillBelow(NSView& view, NSView& filling, NSLayoutYAxisAnchor top);

/// The content over the footer, in a body of their own, which is added to `view` and returned.
struct FooterBody {
    Ref<BRXFillView> body;
    NSLayoutConstraints constraints;
};
FooterBody makeFooterBody(NSView& view, NSView& content, NSView& footer);

/// Between the paddings of a screen.
NSLayoutConstraints extendedHeaderConstraints(NSView& view, NSView& extendedHeader, NSLayoutYAxisAnchor top);

/// The layouts of the screens with footers, which are templates over the footer's type.
void layoutWithFooter(NSView& view, RVOScreenHeaderView& header, NSView& extendedHeader, NSView& content,
                      NSView& footer, bool withExtendedHeader);
/// Returns the constraint that holds the footer to the bottom of its body.
Ref<NSLayoutConstraint> layoutWithTabsAndFooter(NSView& view, RVOScreenHeaderView& header, NSStackView& cards,
                                                TabsButtonWrapperView& tabsRow, NSView& extendedHeader, NSView& content,
                                                NSView& footer, bool withExtendedHeader);

/// A programming error unless `create` has made what an operation needs.
void requireLayout(bool isLaidOut, std::string_view operation);

} // namespace orvane::screenLayout

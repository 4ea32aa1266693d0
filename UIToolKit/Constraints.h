#pragma once

#include "UIToolKit/HorizontalAlignment.h"

namespace orvane {

/// Returns the constraint, so that it can be kept or put in a list.
Ref<NSLayoutConstraint> activate(Ref<NSLayoutConstraint> constraint);

NSLayoutConstraints operator+(NSLayoutConstraints first, const NSLayoutConstraints& second);

// These activate what they make.

void addSizeConstraints(NSView& view, CGFloat square);
void addSizeConstraints(NSView& view, std::optional<CGFloat> width, std::optional<CGFloat> height);

struct Pinning {
    HorizontalAlignment horizontal{};
    NSLayoutAttribute vertical{};
    /// Towards the trailing edge and downwards, whatever the alignment.
    CGFloat paddingX = 0, paddingY = 0;
};

/// Lines up one horizontal and one vertical attribute of `view` with those of `toView`.
void pin(NSView& view, NSView& toView, const Pinning& pinning);

// These return constraints that are not yet active.

NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, CGFloat width, CGFloat height);
NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, CGSize size);
/// Relates the size of `view` to that of `other` plus the given amounts.
NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, NSView& other, CGFloat width,
                                       CGFloat height);
NSLayoutConstraints constraintsForSize(NSView& view, NSLayoutRelation relation, NSView& other, CGSize size);
/// Keep the view inside its superview. None without one.
NSLayoutConstraints constraintsForMinimumSuperviewContent(NSView& view);
/// Keep every subview inside the view.
NSLayoutConstraints constraintsForSubviewContent(NSView& view);
/// Hold the view to its superview's four edges. None without one.
NSLayoutConstraints constraintsForFillingSuperview(NSView& view);

} // namespace orvane

#pragma once

#include "platform/views/NSView.h"

namespace orvane {

class NSScrollView;

/// Adds the views in order, to be placed by constraints.
void addAutolayoutSubviews(NSView& container, const NSViews& views);
void removeSubviews(NSView& container);

/// Makes `view` fill `container`, above its other subviews or, with `removeCurrent`, in place of them all. The left
/// inset is the leading one. Where both views have fixed sizes that differ, `view` is centred instead.
void emplaceContentView(NSView& container, Ref<NSView> view, bool removeCurrent, const NSEdgeInsets& insets = {});
/// Ties only the listed attributes of `view` to those of `container`.
void emplaceContentView(NSView& container, Ref<NSView> view, const std::vector<NSLayoutAttribute>& pinningAnchors,
                        bool removeCurrent);
// A braced list of one attribute must not be taken for the flag.
void emplaceContentView(NSView& container, Ref<NSView> view, std::initializer_list<NSLayoutAttribute> pinningAnchors,
                        bool removeCurrent);
/// Makes `view` fill `container`. One that is a subview already keeps its place among the others, and loses the
/// constraints of its earlier embedding.
void embedView(NSView& container, Ref<NSView> view, const NSEdgeInsets& insets = {});

void addExactConstraints(NSView& view, std::optional<CGFloat> width, std::optional<CGFloat> height);

/// Gives `scrollView` an empty, flipped document that follows its width and takes its height from what is put in it.
/// The document leaves room beside it for the scroller, unless that is out of bounds and floats over its edge.
Ref<NSView> setupScrollerAndDocumentView(NSScrollView& scrollView, bool withVerticalScroller, bool scrollerOutOfBounds);

} // namespace orvane

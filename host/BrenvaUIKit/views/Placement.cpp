/*
 * Places views in containers by constraints, and builds the document of a scroll view. Emplacing
 * takes the view out of its superview first, which drops the constraints that tied it there, then
 * adds it and embeds it or ties the listed attributes. Embedding decides for each axis on its own
 * whether to pin both edges or to centre. No record of earlier embeddings is kept: they are
 * recognised by the form of the container's constraints.
 */
#include "host/BrenvaUIKit/views/Placement.h"

#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {
namespace {

class DocumentView final : public NSView {
public:
    // With y growing downwards the origin is the top of the content, so a fresh document shows its
    // beginning and grows at the far end.
    bool isFlipped() const override { return true; }
};

// A length counts as fixed if the view holds a required equality with a plain number, as
// `addExactConstraints` makes. Minimums and weaker constraints are passed over, since they can
// hold or give way when the edges are pinned.
std::optional<CGFloat> fixedLength(const NSView& view, NSLayoutAttribute dimension) {
    for (const auto& constraint : view.constraints()) {
        if (constraint->firstItem() == &view && constraint->firstAttribute() == dimension &&
            !constraint->secondItem() && constraint->relation() == NSLayoutRelation::equal &&
            constraint->priority() == NSLayoutPriority::required)
            return constraint->constant();
    }
    return std::nullopt;
}

// The attributes of one direction, so that `fillAlong` serves both.
struct Axis {
    NSLayoutAttribute start, end, center, length;
};

void fillAlong(const Axis& axis, NSView& container, NSView& view, CGFloat startInset, CGFloat endInset) {
    const auto own = fixedLength(view, axis.length), room = fixedLength(container, axis.length);
    // A view 100 wide in a container 300 wide, with insets of 10 on each side, has 280 to fill.
    // Pinning both edges would contradict its required width, so it is centred, and the insets
    // then play no part. A view 280 wide is pinned.
    if (own && room && *own != *room - startInset - endInset)
        return (view.anchor(axis.center) == container.anchor(axis.center))->setActive(true);
    NSLayoutConstraint::activate({
        view.anchor(axis.start) == container.anchor(axis.start) + startInset,
        view.anchor(axis.end) == container.anchor(axis.end) - endInset,
    });
}

/// The constraints that tie `view` to `container` edge to edge, as embedding makes them.
NSLayoutConstraints placingConstraints(const NSView& container, const NSView& view) {
    NSLayoutConstraints placing;
    for (const auto& constraint : container.constraints()) {
        const bool joins = (constraint->firstItem() == &view && constraint->secondItem() == &container) ||
                           (constraint->firstItem() == &container && constraint->secondItem() == &view);
        // Embedding ties like to like, leading to leading or centre to centre, and the match goes
        // by that alone. A constraint added elsewhere in the same form, such as equal widths, is
        // therefore dropped as well when the view is embedded again.
        if (joins && constraint->secondAttribute() == constraint->firstAttribute())
            placing.push_back(constraint);
    }
    return placing;
}

/// A view that is the content already starts afresh, without the constraints that placed it.
void addContent(NSView& container, const Ref<NSView>& view, bool removeCurrent) {
    // The caller's reference keeps the view alive while it has no superview.
    view->removeFromSuperview();
    if (removeCurrent)
        removeSubviews(container);
    addAutolayoutSubviews(container, {view});
}

} // namespace

void addAutolayoutSubviews(NSView& container, const NSViews& views) {
    for (const auto& view : views) {
        // Otherwise the view's frame would be turned into constraints of its own, at odds with
        // those that place it.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container.addSubview(view);
    }
}

void removeSubviews(NSView& container) {
    // The loop runs over a copy, because removing a view changes the container's list. The check
    // below passes over a view that has left in the meantime.
    for (const auto& subview : NSViews(container.subviews())) {
        if (subview->superview() == &container)
            subview->removeFromSuperview();
    }
}

void emplaceContentView(NSView& container, Ref<NSView> view, bool removeCurrent, const NSEdgeInsets& insets) {
    addContent(container, view, removeCurrent);
    embedView(container, view, insets);
}

void emplaceContentView(NSView& container, Ref<NSView> view, const std::vector<NSLayoutAttribute>& pinningAnchors,
                        bool removeCurrent) {
    addContent(container, view, removeCurrent);
    for (const NSLayoutAttribute attribute : pinningAnchors)
        (view->anchor(attribute) == container.anchor(attribute))->setActive(true);
}

void emplaceContentView(NSView& container, Ref<NSView> view, std::initializer_list<NSLayoutAttribute> pinningAnchors,
                        bool removeCurrent) {
    // The vector picks the overload above; passing the list on as it is would call this one again
    // without end.
    emplaceContentView(container, std::move(view), std::vector(pinningAnchors), removeCurrent);
}

void embedView(NSView& container, Ref<NSView> view, const NSEdgeInsets& insets) {
    using enum NSLayoutAttribute;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (view->superview() != &container)
        container.addSubview(view);
    else // Embedding it again moves it, rather than pulling it two ways.
        NSLayoutConstraint::deactivate(placingConstraints(container, *view));
    fillAlong({leading, trailing, centerX, width}, container, *view, insets.left, insets.right);
    fillAlong({top, bottom, centerY, height}, container, *view, insets.top, insets.bottom);
}

// Each call adds constraints and replaces none, so a dimension should be fixed once: two different
// values would conflict.
void addExactConstraints(NSView& view, std::optional<CGFloat> width, std::optional<CGFloat> height) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    if (width)
        (view.widthAnchor() == *width)->setActive(true);
    if (height)
        (view.heightAnchor() == *height)->setActive(true);
}

Ref<NSView> setupScrollerAndDocumentView(NSScrollView& scrollView, bool withVerticalScroller,
                                         bool scrollerOutOfBounds) {
    const auto document = make<DocumentView>();
    document->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView.setHasVerticalScroller(withVerticalScroller);
    scrollView.setDocumentView(document);

    NSClipView& opening = *scrollView.contentView();
    // A scroller that floats over the edge needs no room, and neither does an absent one.
    const CGFloat gutter = withVerticalScroller && !scrollerOutOfBounds ? NSScroller::thickness : 0;
    // The height is settled by the content and two weak constraints. In an opening 400 high, an
    // empty document is 400 high and one whose content needs 900 is 900. The zero height at
    // priority 1 draws the document to the least height the rest allows, so that it isn't
    // ambiguous.
    NSLayoutConstraint::activate({
        document->topAnchor() == opening.topAnchor(),
        document->leadingAnchor() == opening.leadingAnchor(),
        document->trailingAnchor() == opening.trailingAnchor() - gutter,
        // Content with no height of its own fills the opening. Any hugging is stronger than this.
        with(document->heightAnchor() >= opening.heightAnchor(), 200),
        with(document->heightAnchor() == 0, 1),
    });
    return document;
}

} // namespace orvane

/*
 * Shows a part of a document view and scrolls by moving the origin of its own bounds. `scrollTo`
 * limits a position to `scrollableRange` and leaves the move to `setBoundsOrigin`, which also
 * tells the observers.
 */
#include "platform/views/scrolling/NSClipView.h"

#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>
#include <cmath>

namespace orvane {

NSClipView::NSClipView() {
    layer()->setMasksToBounds(true);
}

void NSClipView::setDocumentView(Ref<NSView> view) {
    // A former document that has since moved to another parent is left alone there.
    if (const auto former = documentView_.lock(); former && former != view && former->superview() == this)
        former->removeFromSuperview();
    documentView_ = view;
    if (view)
        addSubview(view);
    scrollTo({});
}

CGRect NSClipView::scrollableRange() const {
    // A document 1000 high in an opening of 300 can scroll from 0 to 700. A smaller one leaves a
    // range of zero, which pins it.
    const CGRect covered = CGRect{{}, frame().size}.union_(documentView_ ? documentView_.get()->frame() : CGRect{});
    return {covered.origin,
            {std::max(covered.width() - frame().width(), 0.0), std::max(covered.height() - frame().height(), 0.0)}};
}

bool NSClipView::scrollTo(CGPoint origin) {
    const CGRect range = scrollableRange();
    const CGPoint allowed{std::fmin(std::fmax(std::round(origin.x), range.minX()), range.maxX()),
                          std::fmin(std::fmax(std::round(origin.y), range.minY()), range.maxY())};
    if (allowed == bounds().origin)
        return false;
    setBoundsOrigin(allowed);
    return true;
}

void NSClipView::setBoundsOrigin(CGPoint origin) {
    originAnimator_.cancel();
    // Without this the layer could animate the change by itself and lag behind the scroll.
    CATransaction::withoutActions([&] { NSView::setBoundsOrigin({std::round(origin.x), std::round(origin.y)}); });
    boundsObservers_.call();
}

void NSClipView::animateBoundsOrigin(CGPoint origin) {
    originAnimator_.animate(bounds().origin, origin,
                            [this](const CAValue& value) { setBoundsOrigin(std::get<CGPoint>(value)); });
}

void NSClipView::scrollToVisible(const CGRect& rect) {
    // Of something too large for the opening, the start is shown.
    const CGRect shown = bounds();
    // Moves no further than needed: with 0 to 100 shown, a rectangle from 150 to 180 scrolls to
    // 80.
    scrollTo({std::min(std::max(shown.minX(), rect.maxX() - shown.width()), rect.minX()),
              std::min(std::max(shown.minY(), rect.maxY() - shown.height()), rect.minY())});
    if (rect.intersects(bounds()))
        NSView::scrollToVisible(rect.intersection(bounds()));
}

void NSClipView::layout() {
    NSView::layout();
    // The range may have changed though the origin hasn't, so observers are told here; a move has
    // already told them.
    if (!scrollTo(bounds().origin))
        boundsObservers_.call();
}

} // namespace orvane

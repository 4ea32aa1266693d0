#pragma once

#include "platform/core/CallbackList.h"
#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/views/NSView.h"

namespace orvane {

/// The opening through which a scroll view shows its document. It is flipped, so its bounds origin is how far the
/// document has been scrolled from its top. Constraints between the two ignore the scrolling.
class NSClipView : public NSView {
public:
    NSClipView();

    NSView* documentView() const { return documentView_.get(); }
    void setDocumentView(Ref<NSView> view);

    /// The bounds origins that keep the opening on the document.
    CGRect scrollableRange() const;
    /// Goes to the nearest such origin, and returns whether that moved anything.
    bool scrollTo(CGPoint origin);
    /// Unlike `scrollTo`, this goes wherever it is told. It stays there until the next scroll or change of size.
    void setBoundsOrigin(CGPoint origin) override;
    /// The same, animated in the current animation context.
    void animateBoundsOrigin(CGPoint origin);
    void scrollToVisible(const CGRect& rect) override;
    /// The handler runs after scrolling, and when the opening or the document has changed size.
    Subscription observeBounds(std::function<void()> handler) { return boundsObservers_.add(std::move(handler)); }

    bool isFlipped() const override { return true; }

protected:
    void layout() override;
    void subviewDidResize(NSView&) override { setNeedsLayout(); }

private:
    Weak<NSView> documentView_;
    PropertyAnimator originAnimator_;
    CallbackList<void()> boundsObservers_;
};

} // namespace orvane

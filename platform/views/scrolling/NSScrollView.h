#pragma once

#include "platform/views/scrolling/NSClipView.h"
#include "platform/views/scrolling/NSScroller.h"

namespace orvane {

/// Shows part of a larger view, and scrolls it by wheel, scroller and keys. It stops hard at the ends.
///
/// Give the document a frame, or constrain it to `contentView`: top, leading and trailing for a scrolling column.
class NSScrollView : public NSView {
public:
    explicit NSScrollView(const CGRect& frame = {});

    const Ref<NSClipView>& contentView() const { return contentView_; }
    NSView* documentView() const { return contentView_->documentView(); }
    void setDocumentView(Ref<NSView> view) { contentView_->setDocumentView(std::move(view)); }

    /// A scroller shows only while there is something to scroll.
    void setHasVerticalScroller(bool has);
    void setHasHorizontalScroller(bool has);
    NSScroller& verticalScroller() const { return *verticalScroller_; }
    /// Between the scrollers and the edges. Left and right swap with the vertical scroller's side.
    const NSEdgeInsets& scrollerInsets() const { return scrollerInsets_; }
    virtual void setScrollerInsets(const NSEdgeInsets& insets);

    /// A turn that scrolls nothing is left to the views below.
    bool scrollWheel(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;

    bool isFlipped() const override { return true; }

protected:
    void layout() override;

private:
    void updateScrollers();

    Ref<NSClipView> contentView_ = make<NSClipView>();
    Ref<NSScroller> verticalScroller_ = make<NSScroller>(NSUserInterfaceLayoutOrientation::vertical);
    Ref<NSScroller> horizontalScroller_ = make<NSScroller>(NSUserInterfaceLayoutOrientation::horizontal);
    bool hasVerticalScroller_ = false;
    bool hasHorizontalScroller_ = false;
    NSEdgeInsets scrollerInsets_;
    Subscription boundsChanges_;
};

} // namespace orvane

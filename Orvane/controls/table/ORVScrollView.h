#pragma once

#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// A scroll view that can stop scrolling and hand vertical turns of the wheel to the views around it instead.
///
/// - Shows: its document, and its scroller while it scrolls.
/// - States: scrolling or not.
/// - Keys: none of its own.
/// - Accessibility: a scroll area.
/// - Reports: none.
/// - Owner: the table container that holds it.
class ORVScrollView : public NSScrollView {
public:
    using NSScrollView::NSScrollView;

    bool disableScrolling() const { return disableScrolling_; }
    void setDisableScrolling(bool disable) { disableScrolling_ = disable; }

    /// While scrolling is disabled, a vertical turn goes up the responder chain to the first that takes it, and a
    /// purely sideways one is dropped.
    bool scrollWheel(const NSEvent& event) override;

private:
    bool disableScrolling_ = false;
};

} // namespace orvane

#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Gives its window a height as it enters it, keeping the window's top edge in place.
///
/// - Shows: nothing.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none.
/// - Reports: none.
/// - Owner: the screen that wants its window to have that height.
class RVOWindowResizingView : public NSView {
public:
    explicit RVOWindowResizingView(const CGRect& frame = {});

    CGFloat requiredWindowHeight() const { return requiredWindowHeight_; }
    void setRequiredWindowHeight(CGFloat height) { requiredWindowHeight_ = height; }
    bool resizingEnabled() const { return resizingEnabled_; }
    void setResizingEnabled(bool enabled) { resizingEnabled_ = enabled; }

protected:
    void viewDidMoveToWindow() override;

private:
    CGFloat requiredWindowHeight_ = 0;
    bool resizingEnabled_ = true;
};

} // namespace orvane

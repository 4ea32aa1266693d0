#pragma once

#include "host/BrenvaUIKit/controls/BRXKeyFocusController.h"
#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// A scroll view with a border whose colour shows an error, being disabled or having the focus, in that order of
/// importance. It is the frame of an `RVOTextView`, and rings it while the keyboard has brought the focus there.
///
/// - Shows: its document inside a border.
/// - States: normal, focused, disabled or in error, which the border's colour shows.
/// - Keys: none of its own.
/// - Accessibility: a scroll area around its text.
/// - Reports: none.
/// - Owner: the form that places it.
class RVOScrollView : public NSScrollView {
public:
    explicit RVOScrollView(const CGRect& frame = {});

    bool showsError() const { return showsError_; }
    void setShowsError(bool shows);
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    /// Hover stands for the focus and pressed for an error. New colours show at the next display.
    const BRXStatefulSettings<NSColor>& borderColors() const { return borderColors_; }
    void setBorderColors(const BRXStatefulSettings<NSColor>& colors) { borderColors_ = colors; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);

    /// Does nothing: the insets follow the border and the corners.
    void setScrollerInsets(const NSEdgeInsets&) override {}

protected:
    void updateLayer() override;
    void layout() override;

private:
    friend class RVOTextView;

    void setShowsFirstResponder(bool shows);
    void frameStyleDidChange();

    bool showsFirstResponder_ = false;
    bool showsError_ = false;
    BRXStatefulSettings<NSColor> borderColors_;
    CGFloat borderWidth_ = 0;
    CGFloat cornerRadius_ = 0;
    bool isEnabled_ = true;
    BRXKeyFocusController focus_{*this};
};

} // namespace orvane

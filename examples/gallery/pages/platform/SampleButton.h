#pragma once

#include "platform/views/NSView.h"

namespace orvane::gallery {

/// A plain button for the platform's pages, which do without the widget kit's controls but wear its colours.
class SampleButton final : public NSView {
public:
    SampleButton(std::string title, std::function<void()> action);

    /// A key that presses the button wherever the focus is in its window, unless the focus takes it first.
    void setKeyEquivalent(NSEvent::Key key) { keyEquivalent_ = key; }

    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void focusMarkingDidChange() override;
    void mouseEntered(const NSEvent&) override { change(isHovered_, true); }
    void mouseExited(const NSEvent&) override { change(isHovered_, false); }
    bool mouseDown(const NSEvent&) override;
    void mouseUp(const NSEvent&) override;
    bool keyDown(const NSEvent& event) override;
    bool performKeyEquivalent(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint) const override { return NSCursor::pointingHand; }
    bool accessibilityPerformPress() override;

private:
    void change(bool& state, bool value);
    void updateLayer() override;

    std::function<void()> action_;
    std::optional<NSEvent::Key> keyEquivalent_;
    bool isHovered_ = false, isPressed_ = false, showsFocus_ = false;
};

} // namespace orvane::gallery

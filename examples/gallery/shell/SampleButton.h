#pragma once

#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

/// A plain button for the gallery's own use, where the widget kit is not to be involved.
class SampleButton : public NSView {
public:
    SampleButton(std::string title, std::function<void()> action);

    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseEntered(const NSEvent&) override { change(isHovered_, true); }
    void mouseExited(const NSEvent&) override { change(isHovered_, false); }
    bool mouseDown(const NSEvent&) override;
    void mouseUp(const NSEvent&) override;
    bool keyDown(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint) const override { return NSCursor::pointingHand; }
    bool accessibilityPerformPress() override;

protected:
    struct Look {
        NSColor color;
        /// The share of that colour in the background, at rest.
        CGFloat tint;
    };

    virtual Look look() const { return {NSColor::controlAccent(), 0.12}; }
    NSTextField& label() const { return *label_; }
    void change(bool& state, bool value);

private:
    void updateLayer() override;

    Ref<NSTextField> label_;
    std::function<void()> action_;
    bool isHovered_ = false, isPressed_ = false, showsFocus_ = false;
};

} // namespace orvane::gallery

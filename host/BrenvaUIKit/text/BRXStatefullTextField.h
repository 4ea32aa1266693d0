#pragma once

#include "host/BrenvaUIKit/controls/BRXKeyFocusController.h"
#include "host/BrenvaUIKit/text/BRXStatefulLabel.h"

namespace orvane {

/// A label that is a link while it has a click callback. It looks like one until it is styled otherwise.
class BRXStatefullTextField : public BRXStatefulLabel {
public:
    struct Style : BRXStatefulLabel::Style {
        /// Takes the settings for all states, and shows those of `state` until the next change.
        void apply(const BRXStatefulSettings<BRXFontSettings>& fontSettings,
                   BRXControlState state = BRXControlState::normal) const;
    };

    BRXStatefullTextField();

    std::function<void(BRXStatefullTextField& sender)> clickCallback;

    Style style() { return {{*this}}; }

    void setEnabled(bool enabled) override;

    bool acceptsFirstResponder() const override { return isClickable(); }
    /// Tab stops at a label that can be clicked, as at a button, though a text field stops only where it can be edited.
    bool canBecomeKeyView() const override {
        return isClickable() && NSView::canBecomeKeyView(); // NOLINT(bugprone-parent-virtual-call): skips that rule.
    }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;
    std::optional<NSCursor> cursorAt(CGPoint point) const override;

    NSAccessibilityRole accessibilityRole() const override;
    bool accessibilityPerformPress() override;

protected:
    void layout() override;

private:
    bool isClickable() const { return clickCallback && isEnabled(); }
    void updateState();

    BRXKeyFocusController focus_{*this};
    bool isPointerInside_ = false;
    bool isButtonDown_ = false;
};

} // namespace orvane

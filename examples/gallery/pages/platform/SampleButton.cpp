#include "examples/gallery/pages/platform/SampleButton.h"

#include "UIToolKit/EmplacementRules.h"
#include "platform/views/NSWindow.h"
#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

SampleButton::SampleButton(std::string title, std::function<void()> action) : action_(std::move(action)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::button);
    setAccessibilityLabel(title);
    setAccessibilityChildren(Elements{});
    addTrackingArea({});
    layer()->setCornerRadius(6);
    layer()->setBorderColor(NSColor::controlAccent());
    const auto label = NSTextField::makeLabel(std::move(title), {13, NSFont::Weight::medium}, NSColor::controlAccent());
    emplace(*this, label, HorizontalEmplacementRule::fullContent({10, 10}),
            VerticalEmplacementRule::fullContent({6, 6}), false);
}

bool SampleButton::becomeFirstResponder() {
    change(showsFocus_, window()->isNavigatingByKeyboard());
    return true;
}

void SampleButton::focusMarkingDidChange() {
    change(showsFocus_, isFirstResponder() && window()->isNavigatingByKeyboard());
}

bool SampleButton::resignFirstResponder() {
    change(showsFocus_, false);
    return true;
}

bool SampleButton::mouseDown(const NSEvent&) {
    change(isPressed_, true);
    return true;
}

void SampleButton::mouseUp(const NSEvent&) {
    change(isPressed_, false);
    if (isHovered_)
        accessibilityPerformPress();
}

bool SampleButton::keyDown(const NSEvent& event) {
    // Return is for the window's default button.
    return event.key == NSEvent::Key::space && accessibilityPerformPress();
}

bool SampleButton::performKeyEquivalent(const NSEvent& event) {
    return event.key == keyEquivalent_ && event.modifierFlags.isEmpty() && accessibilityPerformPress();
}

bool SampleButton::accessibilityPerformPress() {
    invokeCallback(*this, action_);
    return true;
}

void SampleButton::change(bool& state, bool value) {
    if (std::exchange(state, value) != value)
        setNeedsDisplay();
}

void SampleButton::updateLayer() {
    layer()->setBackgroundColor(NSColor::controlAccent().withAlphaComponent(!isHovered_  ? 0.12
                                                                            : isPressed_ ? 0.24
                                                                                         : 0.18));
    layer()->setBorderWidth(showsFocus_ ? 2 : 0);
}

} // namespace orvane::gallery

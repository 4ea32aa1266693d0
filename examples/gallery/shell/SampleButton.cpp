/*
 * Leads mouse, keyboard and accessibility presses to one call of the action in
 * `accessibilityPerformPress`. Hover, press and focus are flags set through `change`, which asks
 * for a redraw when a flag really differs; `updateLayer` derives the look from them.
 */
#include "examples/gallery/shell/SampleButton.h"

#include "UIToolKit/EmplacementRules.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {

SampleButton::SampleButton(std::string title, std::function<void()> action)
    : label_(NSTextField::makeLabel(title, {13, NSFont::Weight::medium})), action_(std::move(action)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::button);
    setAccessibilityLabel(std::move(title));
    setAccessibilityChildren(Elements{});
    addTrackingArea({});
    layer()->setCornerRadius(6);
    layer()->setBorderColor(NSColor::controlAccent());
    emplace(*this, label_, HorizontalEmplacementRule::fullContent({10, 10}),
            VerticalEmplacementRule::fullContent({6, 6}), false);
}

// Focus gained by a click draws no border; focus gained while navigating by keyboard does.
bool SampleButton::becomeFirstResponder() {
    change(showsFocus_, window()->isNavigatingByKeyboard());
    return true;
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
    // Releasing the mouse away from the button cancels the press.
    if (isHovered_)
        accessibilityPerformPress();
}

bool SampleButton::keyDown(const NSEvent& event) {
    return (event.key == NSEvent::Key::space || event.key == NSEvent::Key::return_) && accessibilityPerformPress();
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
    const auto [color, tint] = look();
    label_->setTextColor(color);
    // With the default tint of 0.12, the background's alpha is 0.12 at rest, 0.18 hovered and 0.24
    // pressed. A press dragged outside looks at rest.
    layer()->setBackgroundColor(color.withAlphaComponent(tint + (!isHovered_ ? 0 : isPressed_ ? 0.12 : 0.06)));
    layer()->setBorderWidth(showsFocus_ ? 2 : 0);
}

} // namespace orvane::gallery

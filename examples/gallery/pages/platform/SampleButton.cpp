/*
 * A button drawn with a plain layer. Mouse, Space, key equivalent and accessibility all end in
 * accessibilityPerformPress(), the one place that runs the action. Event handlers record hover,
 * press and focus through change(), which asks for a redraw, and updateLayer() works out the whole
 * look from these three flags.
 */
#include "examples/gallery/pages/platform/SampleButton.h"

#include "UIToolKit/EmplacementRules.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "platform/views/NSWindow.h"
#include "platform/views/text/NSTextField.h"

namespace orvane::gallery {

SampleButton::SampleButton(std::string title, std::function<void()> action) : action_(std::move(action)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::button);
    // Has to come before the label is made, which moves the title away.
    setAccessibilityLabel(title);
    // Without this the inner label could be reported as an element of its own, repeating the
    // button's name.
    setAccessibilityChildren(Elements{});
    // Feeds mouseEntered() and mouseExited(), on which both the shading and the click in mouseUp()
    // depend.
    addTrackingArea({});
    layer()->setCornerRadius(8);
    const auto label = NSTextField::makeLabel(std::move(title), {13, NSFont::Weight::semibold},
                                              brx::on(BRXThemeColorBase::background));
    emplace(*this, label, HorizontalEmplacementRule::fullContent({16, 16}),
            VerticalEmplacementRule::fullContent({7, 7}), false);
}

bool SampleButton::becomeFirstResponder() {
    change(showsFocus_, window()->isNavigatingByKeyboard());
    return true;
}

void SampleButton::focusMarkingDidChange() {
    // Covers a change in the way of navigating while the focus stays where it is.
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
    // Cleared first, so the press has ended before the action runs. A release outside the button
    // only clears it: dragging off is the way to call off a click.
    change(isPressed_, false);
    if (isHovered_)
        accessibilityPerformPress();
}

bool SampleButton::keyDown(const NSEvent& event) {
    // Return is for the window's default button.
    return event.key == NSEvent::Key::space && accessibilityPerformPress();
}

bool SampleButton::performKeyEquivalent(const NSEvent& event) {
    // With no key equivalent set, the empty optional equals no key and the event is passed on. A
    // key with a modifier held doesn't match either.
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

/// As the kit's secondary button looks: the surface, shaded under the pointer, in a quiet outline that the focus makes
/// strong.
void SampleButton::updateLayer() {
    const NSColor ink = brx::on(BRXThemeColorBase::background);
    // Hover is tested before the press, so a button held down with the pointer dragged off looks
    // idle, just as letting go there does nothing.
    layer()->setBackgroundColor(!isHovered_  ? brx::surface()
                                : isPressed_ ? colors::mix(brx::surface(), ink, 0.11)
                                             : colors::mix(brx::surface(), ink, 0.05));
    layer()->setBorderColor(showsFocus_ ? brx::accent() : ink.withAlphaComponent(isHovered_ ? 0.34 : 0.22));
    layer()->setBorderWidth(showsFocus_ ? 2 : 1);
}

} // namespace orvane::gallery

/*
 * Makes a stateful label clickable, with hover, pressed and disabled looks. The mouse handlers
 * record whether the pointer is inside and the button down, and updateState derives the state from
 * these flags. Mouse, keyboard and assistive tools press through accessibilityPerformPress, which
 * calls clickCallback.
 */
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"

#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {

BRXStatefullTextField::BRXStatefullTextField() {
    addTrackingArea({});
    style().apply(BRXStyleGuide::BRXStatefullTextField::fontSettings());
}

void BRXStatefullTextField::Style::apply(const BRXStatefulSettings<BRXFontSettings>& fontSettings,
                                         BRXControlState state) const {
    BRXStatefulLabel::Style::apply(fontSettings);
    // A disabled label shows as disabled whatever state is asked for.
    label.stateChanged(label.isEnabled() ? state : BRXControlState::disabled);
}

void BRXStatefullTextField::setEnabled(bool enabled) {
    BRXStatefulLabel::setEnabled(enabled);
    updateState();
}

void BRXStatefullTextField::updateState() {
    using enum BRXControlState;
    BRXControlState wanted = isEnabled() ? normal : disabled;
    if (isClickable() && isPointerInside_)
        wanted = isButtonDown_ ? pressed : hover;
    // Spares applying the fonts again on events that leave the state as it is.
    if (wanted != state())
        stateChanged(wanted);
}

void BRXStatefullTextField::layout() {
    BRXStatefulLabel::layout();
    // The negative inset widens the outline by 2 on either side, so a width of 100 becomes 104.
    focus_.setOutline(bounds().insetBy(-2, 0), 3);
}

bool BRXStatefullTextField::becomeFirstResponder() {
    focus_.setFocused(true);
    return true;
}

bool BRXStatefullTextField::resignFirstResponder() {
    focus_.setFocused(false);
    return true;
}

bool BRXStatefullTextField::mouseDown(const NSEvent&) {
    isButtonDown_ = isClickable();
    updateState();
    // The press is taken whenever there is a callback, even if isClickable() is false;
    // isButtonDown_ is then false and the release does nothing.
    return clickCallback != nullptr;
}

void BRXStatefullTextField::mouseUp(const NSEvent&) {
    // Clearing the flag before updateState lets a release inside fall back from pressed to hover.
    // A release outside isn't a click.
    const bool isClick = std::exchange(isButtonDown_, false) && isPointerInside_;
    updateState();
    if (isClick)
        accessibilityPerformPress();
}

void BRXStatefullTextField::mouseEntered(const NSEvent&) {
    isPointerInside_ = true;
    updateState();
}

void BRXStatefullTextField::mouseExited(const NSEvent&) {
    isPointerInside_ = false;
    updateState();
}

bool BRXStatefullTextField::keyDown(const NSEvent& event) {
    // Return belongs to the window's default button, as for a button.
    const bool presses = event.key == NSEvent::Key::space ||
                         (event.key == NSEvent::Key::return_ && focus_.isMarked() && !brxHasDefaultButton(*window()));
    // A repeat from a held key is taken but doesn't press again. With a modifier held, the key
    // isn't handled here.
    return presses && event.modifierFlags.isEmpty() && (event.isARepeat || accessibilityPerformPress());
}

std::optional<NSCursor> BRXStatefullTextField::cursorAt(CGPoint) const {
    return isClickable() ? std::optional(NSCursor::pointingHand) : std::nullopt;
}

NSAccessibilityRole BRXStatefullTextField::accessibilityRole() const {
    const auto role = BRXStatefulLabel::accessibilityRole();
    return clickCallback && role == NSAccessibilityRole::staticText ? NSAccessibilityRole::link : role;
}

bool BRXStatefullTextField::accessibilityPerformPress() {
    if (!isClickable())
        return false;
    invokeCallback(*this, clickCallback, *this);
    return true;
}

} // namespace orvane

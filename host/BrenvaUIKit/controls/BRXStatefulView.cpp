/*
 * Turns pointer, keyboard and screen reader input into a state to show and an action to run. The
 * event handlers record whether the view is enabled, the pointer inside and the button down;
 * updateState() derives the state from these flags and calls stateChanged() when it differs. A
 * click, a key and an accessibility press all end in performUserAction(), which runs the virtual
 * performAction(). Focus goes through setFocused() to the focus controller, whose marking then
 * steers the tooltip and the shown state.
 */
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"

#include "host/BrenvaUIKit/popups/BRXTooltipPresenter.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane {

BRXStatefulView::BRXStatefulView(const CGRect& frame) : NSView(frame) {
    addTrackingArea({});
}

BRXStatefulView::~BRXStatefulView() = default;

// Forgetting the held button means that a press begun before the change ends without a click, even
// if the view is enabled again before the release.
void BRXStatefulView::setEnabled(bool enabled) {
    if (std::exchange(isEnabled_, enabled) == enabled)
        return;
    // The focus stays, so that Tab goes on from here and a button that is busy for a while has it back afterwards.
    isButtonDown_ = false;
    if (!enabled && !toolTipDisplayContext_.showOnDisabledView)
        requestToolTip(false);
    postAccessibilityNotification(NSAccessibilityNotification::stateChanged);
    updateState();
}

void BRXStatefulView::setSelected(bool selected) {
    if (std::exchange(isSelected_, selected) == selected)
        return;
    // Selection is no part of the state, so updateState() would not ask for this redraw.
    setNeedsDisplay();
    postAccessibilityNotification(NSAccessibilityNotification::stateChanged);
}

// The first match wins. Dragging out with the button held gives normal, and dragging back gives
// pressed again, because isButtonDown_ outlasts the exit.
void BRXStatefulView::updateState() {
    const States state = !isEnabled_         ? States::disabled
                         : !isPointerInside_ ? States::normal
                         : isButtonDown_     ? States::pressed
                                             : States::hover;
    if (std::exchange(state_, state) == state)
        return;
    setNeedsDisplay();
    stateChanged(state);
}

// Only normal is replaced, so a focused view still shows that it is disabled or pressed.
BRXStatefulView::States BRXStatefulView::shownState() const {
    const bool standsInForRing = focus_.isMarked() && focus_.ringType() == NSFocusRingType::none;
    return state_ == States::normal && standsInForRing ? States::hover : state_;
}

void BRXStatefulView::performUserAction() {
    // The action may drop the last other reference to the view, which must live until
    // performAction() returns.
    const Ref held = this;
    performAction();
}

void BRXStatefulView::performAction() {
    invokeCallback(*this, actionBlock, *this);
}

void BRXStatefulView::setToolTipCreationContext(Ref<BRXTooltipCreator> creator) {
    toolTipCreator_ = std::move(creator);
    toolTip_ = toolTipCreator_ ? make<BRXTooltipPresenter>(this) : nullptr;
}

void BRXStatefulView::showToolTip() {
    // The local reference keeps the presenter alive if the creator is replaced during the call.
    if (const auto toolTip = toolTip_)
        toolTip->show();
}

void BRXStatefulView::requestToolTip(bool isWanted) {
    if (const auto toolTip = toolTip_)
        isWanted ? toolTip->showAfterDelay() : toolTip->hide();
}

// A set enableFullKeyboardFocus outweighs isActionable() either way, but a disabled view never
// accepts.
bool BRXStatefulView::acceptsFirstResponder() const {
    return isEnabled_ && focus_.enableFullKeyboardFocus.value_or(isActionable());
}

bool BRXStatefulView::becomeFirstResponder() {
    setFocused(true);
    return true;
}

bool BRXStatefulView::resignFirstResponder() {
    setFocused(false);
    return true;
}

void BRXStatefulView::setFocused(bool focused) {
    updateFocusOutline();
    focus_.setFocused(focused);
    // Must follow setFocused(), which can change the marking. Unmarked focus hides the tooltip,
    // even one that the pointer asked for.
    requestToolTip(focus_.isMarked());
    setNeedsDisplay();
}

void BRXStatefulView::updateFocusOutline() {
    focus_.setOutline(bounds(), layer()->cornerRadius());
}

void BRXStatefulView::layout() {
    NSView::layout();
    updateFocusOutline();
}

// A press doesn't survive a change of window, and outside a window the pointer can't be inside, so
// the view doesn't come back looking pressed or hovered.
void BRXStatefulView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    isButtonDown_ = false;
    isPointerInside_ = isPointerInside_ && window();
    updateState();
}

bool BRXStatefulView::contains(const NSEvent& event) const {
    return window() && !isHiddenOrHasHiddenAncestor() &&
           bounds().contains(convertFrom(event.locationInWindow, nullptr));
}

bool BRXStatefulView::mouseDown(const NSEvent&) {
    setFocused(isFirstResponder());
    // A disabled view takes the event too, but its button never counts as down, so mouseUp() runs
    // nothing.
    isButtonDown_ = isEnabled_;
    isPointerInside_ = true;
    updateState();
    return true;
}

void BRXStatefulView::mouseDragged(const NSEvent& event) {
    isPointerInside_ = contains(event);
    updateState();
}

void BRXStatefulView::mouseUp(const NSEvent& event) {
    // The exchange stands first so that the flag is cleared even when the release is outside.
    const bool isClick = std::exchange(isButtonDown_, false) && contains(event);
    updateState();
    // Comes last, since the action may release the view and no member may be touched after it.
    if (isClick)
        performUserAction();
}

void BRXStatefulView::mouseEntered(const NSEvent&) {
    requestToolTip(true);
    isPointerInside_ = true;
    updateState();
}

void BRXStatefulView::mouseExited(const NSEvent&) {
    requestToolTip(false);
    isPointerInside_ = false;
    updateState();
}

bool BRXStatefulView::keyDown(const NSEvent& event) {
    if (!isFirstResponder() || !isEnabled_ || !event.modifierFlags.isEmpty())
        return false;
    // Return belongs to the window's default button. Without one, it presses a button that is seen to have the focus.
    const bool takesReturn = focus_.isMarked() && accessibilityRole() != NSAccessibilityRole::checkBox &&
                             accessibilityRole() != NSAccessibilityRole::radioButton && !brxHasDefaultButton(*window());
    if (event.key != NSEvent::Key::space && (event.key != NSEvent::Key::return_ || !takesReturn))
        return false;
    // Repeats of a held key are taken but run nothing, so one press gives one action.
    if (!event.isARepeat)
        performUserAction();
    return true;
}

bool BRXStatefulView::performKeyEquivalent(const NSEvent& event) {
    if (isEnabled_ && event.modifierFlags.isEmpty() &&
        std::ranges::find(keyEquivalents_, event.key) != keyEquivalents_.end()) {
        if (!event.isARepeat)
            performUserAction();
        return true;
    }
    return NSView::performKeyEquivalent(event);
}

NSAccessibilityRole BRXStatefulView::accessibilityRole() const {
    const auto role = NSView::accessibilityRole();
    return role == NSAccessibilityRole::unknown && isActionable() ? NSAccessibilityRole::button : role;
}

std::string BRXStatefulView::accessibilityLabel() const {
    const std::string label = NSView::accessibilityLabel();
    return toolTipCreator_ && label.empty() && accessibilityTitle().empty() ? toolTipCreator_->tooltipText() : label;
}

std::string BRXStatefulView::accessibilityHelp() const {
    const std::string help = NSView::accessibilityHelp();
    const std::string tip = toolTipCreator_ ? toolTipCreator_->tooltipText() : "";
    // A tip that equals the name is left out, so that it isn't given twice.
    return help.empty() && !tip.empty() && tip != accessibilityName() ? tip : help;
}

// Unlike performUserAction(), this checks that the view is enabled and has something to do, and
// reports false if not.
bool BRXStatefulView::accessibilityPerformPress() {
    if (!isEnabled_ || !isActionable())
        return false;
    performUserAction();
    return true;
}

} // namespace orvane

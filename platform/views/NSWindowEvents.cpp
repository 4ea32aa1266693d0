/*
 * Routes events to the window and responder that should have them, and moves the focus within a
 * window. Keys go to the frontmost sheet or menu, or to the window at the top when there is none,
 * and there pass from monitors to the responder chain, then to key equivalents and last to Tab.
 * Pointer events go to the router of the window at the top. Changes of focus go through
 * makeFirstResponder, except that a view about to become unavailable can be made to give it up.
 */
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/private/PointerRouter.h"
#include "platform/views/private/WindowFrameView.h"

#include <algorithm>

namespace orvane {
namespace {

// Depth first, a view before its subviews. A hidden view drops out with all that is under it, but
// one that merely can't take the focus is still searched.
void collectKeyViews(NSView& view, NSViews& keyViews) {
    if (view.isHidden())
        return;
    if (view.canBecomeKeyView())
        keyViews.emplace_back(view);
    for (const auto& subview : view.subviewsInKeyViewLoop())
        collectKeyViews(*subview, keyViews);
}

} // namespace

bool NSWindow::sendEvent(NSEvent event) {
    const Ref shown = &topLevelWindow();
    event.locationInWindow = event.locationInWindow + originInTopLevelWindow();
    shown->layoutIfNeeded();
    if (event.type == NSEvent::Type::keyDown || event.type == NSEvent::Type::keyUp) {
        // A focus that the pointer gave, unseen, shows once the key has done what it would have done without it.
        const bool wasNavigating = std::exchange(shown->isNavigatingByKeyboard_,
                                                 shown->isNavigatingByKeyboard_ || event.key != NSEvent::Key::other);
        const Ref front = &shown->keyWindow();
        // In a menu used with the pointer so far, a first Return that nothing takes only brings
        // out the focus mark, since `wasNavigating` is false. A later Return can then press the
        // item.
        const bool isTaken = front->sendKey(event) || (wasNavigating && front->chooseFocusedItem(event));
        if (!wasNavigating && shown->isNavigatingByKeyboard_)
            shown->tellFocusMarking();
        return isTaken;
    }
    if (event.type == NSEvent::Type::leftMouseDown && std::exchange(shown->isNavigatingByKeyboard_, false))
        shown->tellFocusMarking();
    shown->pointerRouter_->send(std::move(event));
    return true;
}

NSWindow& NSWindow::keyWindow() {
    // With a sheet, a menu and a tip attached in that order, the menu gets the keys. Only the
    // window at the top has the list, so an attached window would name itself here.
    const auto front = std::find_if(attached_.rbegin(), attached_.rend(),
                                    [](const auto& window) { return window->attachment_->takesEvents(); });
    return front == attached_.rend() ? *this : **front;
}

bool NSWindow::isKeyWindow() const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): only compared
    return &const_cast<NSWindow&>(top()).keyWindow() == this;
}

bool NSWindow::isNavigatingByKeyboard() const {
    return top().isNavigatingByKeyboard_ && isKeyWindow();
}

void NSWindow::tellFocusMarking() {
    // All are gathered and held first, since a responder that is told may change the windows.
    std::vector<Ref<NSResponder>> focused{firstResponder()};
    for (const auto& window : std::vector(attached_))
        focused.emplace_back(window->firstResponder());
    for (const auto& responder : focused)
        responder->focusMarkingDidChange();
}

bool NSWindow::monitorsTake(const NSEvent& event) {
    bool isTaken = false;
    // Every monitor is visited, but once one has taken the event the later ones are not called.
    NSApplication::shared().monitors_.forEach([&](const auto& monitor) { isTaken = isTaken || monitor(event); });
    return isTaken;
}

bool NSWindow::sendKey(NSEvent event) {
    event.window = this;
    const bool isDown = event.type == NSEvent::Type::keyDown;
    const auto& attached = top().attached_;
    // Comes before the monitors and views, so Escape over a sheet with a tip in front closes the
    // tip alone, and only the next Escape reaches the sheet.
    if (isDown && event.key == NSEvent::Key::escape && !attached.empty() && attached.back()->attachment_->popUp) {
        attached.back()->close();
        return true;
    }
    if (monitorsTake(event))
        return true;

    // While no view has the focus, the content still hears of keys such as Return and Escape.
    Ref<NSResponder> responder = firstResponder_ ? firstResponder_.lock() : Ref<NSResponder>(contentView_);
    for (; responder; responder = responder->nextResponder()) {
        if (isDown ? responder->keyDown(event) : responder->keyUp(event))
            return true;
    }
    // After the responder chain, so that a focused view which handles Return itself keeps it from
    // the default button.
    if (isDown && performKeyEquivalent(event))
        return true;
    // Tab moves the focus only when no view wanted it as a key, and counts as taken even if the
    // focus finds nowhere to go.
    if (!isDown || event.key != NSEvent::Key::tab)
        return false;
    selectKeyView(event.modifierFlags.contains(NSEvent::Modifier::shift) ? -1 : 1);
    return true;
}

bool NSWindow::chooseFocusedItem(const NSEvent& event) {
    const auto focused = firstResponder_.lock().as<NSView>();
    // The press comes last because it acts: it must not happen unless all the other conditions
    // hold.
    return event.type == NSEvent::Type::keyDown && event.key == NSEvent::Key::return_ &&
           event.modifierFlags.isEmpty() && attachment_ && attachment_->popUp && focused &&
           focused->accessibilityPerformPress();
}

bool NSWindow::performKeyEquivalent(const NSEvent& event) {
    return frameView_->performKeyEquivalent(event);
}

void NSWindow::selectKeyView(int step) {
    layoutIfNeeded();
    NSViews keyViews;
    collectKeyViews(*frameView_, keyViews);
    if (step < 0)
        std::ranges::reverse(keyViews);
    const auto current = std::ranges::find_if(keyViews, [](const auto& view) { return view->isFirstResponder(); });
    // Puts the current view last, so the search wraps round. With B focused among A, B, C, D the
    // order is C, D, A, B, and backwards it is A, D, C, B. With no current view it starts at the
    // first, or backwards at the last.
    if (current != keyViews.end())
        std::ranges::rotate(keyViews, current + 1);
    for (const auto& view : keyViews) {
        if (makeFirstResponder(view.get()))
            return view->scrollToVisible(view->bounds().insetBy(0, -8));
    }
}

bool NSWindow::selectFirstKeyView(NSView& view) {
    layoutIfNeeded();
    NSViews keyViews;
    collectKeyViews(view, keyViews);
    for (const auto& keyView : keyViews) {
        if (makeFirstResponder(keyView.get())) {
            keyView->scrollToVisible(keyView->bounds().insetBy(0, -8));
            return true;
        }
    }
    return false;
}

NSResponder* NSWindow::firstResponder() const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): handed out by a const getter, as a view's is
    return firstResponder_ ? firstResponder_.get() : const_cast<NSWindow*>(this);
}

bool NSWindow::makeFirstResponder(NSResponder* responder) {
    // The window as first responder is stored as null, so there is one form to compare.
    const Ref<NSResponder> wanted = responder == this ? nullptr : responder;
    const auto former = firstResponder_.lock();
    if (former == wanted)
        return true;
    const auto view = wanted.as<NSView>();
    const auto isAvailable = [&] { return !view || (view->window() == this && !view->isHiddenOrHasHiddenAncestor()); };
    if (!isAvailable())
        return false;

    const Ref held = this;
    // A nested call made while the former responder resigns skips this block, so that responder
    // isn't asked a second time.
    if (former && !std::exchange(isChangingFirstResponder_, true)) { // Resigning may itself move the focus.
        const bool resigns = former->resignFirstResponder();
        isChangingFirstResponder_ = false;
        if (!resigns)
            return false;
        // Resigning moved the focus to a third responder, which must now be asked to resign in its
        // turn.
        if (firstResponder_.get() != former.get() && firstResponder_)
            return makeFirstResponder(responder);
    }
    // Checked again, as resigning may have removed or hidden the view. The focus is stored before
    // becomeFirstResponder, and a refusal clears it only if that call hasn't moved the focus
    // elsewhere.
    firstResponder_ = isAvailable() ? wanted : nullptr;
    if (wanted && firstResponder_ && !wanted->becomeFirstResponder() && firstResponder_.get() == wanted.get())
        firstResponder_ = nullptr;
    firstResponderDidChange();
    return firstResponder_.get() == wanted.get();
}

void NSWindow::firstResponderDidChange() {
    // A tip is about where the focus was.
    for (const auto& window : std::vector(top().attached_)) {
        // A window in the copy that has closed meanwhile has no parent, so this test also guards
        // the use of its attachment.
        if (window->parentWindow() == this && window->attachment_->popUp &&
            window->attachment_->popUp->behavior == PopUpOptions::Behavior::toolTip)
            window->close();
    }
    NSNotificationCenter::defaultCenter().post({didChangeFirstResponderNotification, firstResponder()});
    const auto view = firstResponder_.lock().as<NSView>();
    (view ? *view : frameView()).postAccessibilityNotification(NSAccessibilityNotification::focusedUIElementChanged);
}

void NSWindow::viewWillBecomeUnavailable(NSView& view) {
    setNeedsUpdate();
    const auto focused = firstResponder_.lock().as<NSView>();
    // Clearing the focus the usual way lets the view finish its editing first.
    if (focused && focused->isDescendantOf(view) && !makeFirstResponder(nullptr) && focused->isFirstResponder()) {
        firstResponder_ = nullptr; // It can't refuse.
        firstResponderDidChange();
    }
}

} // namespace orvane

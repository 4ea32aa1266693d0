/*
 * Shows a controller as a sheet, gives it a title and a first focus, and lets Return and Escape
 * press a button where the content doesn't answer them. `present` begins the sheet before filling
 * it, and goes on to title and focus only if it is still a sheet by then. `performKeyEquivalent`
 * asks the content first and falls back on `implicitButton`. That one searches the views afresh at
 * each call, so buttons that were hidden, disabled or added since count as they are now.
 */
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"

#include <algorithm>

namespace orvane {
namespace {

// Goes depth first, a view before its subviews, so the earliest match in reading order wins. A
// hidden view rules out all that is under it.
NSView* firstWithRole(NSView& view, std::initializer_list<NSAccessibilityRole> roles) {
    if (view.isHidden())
        return nullptr;
    if (std::find(roles.begin(), roles.end(), view.accessibilityRole()) != roles.end())
        return &view;
    for (const auto& subview : view.subviewsInReadingOrder()) {
        if (NSView* found = firstWithRole(*subview, roles))
            return found;
    }
    return nullptr;
}

/// Whether a view under `view` that can be pressed answers Return of itself.
bool holdsDefaultButton(const NSView& view) {
    if (view.isHidden())
        return false;
    const auto* button = dynamic_cast<const BRXStatefulView*>(&view);
    if (button && button->isEnabled() &&
        std::ranges::find(button->keyEquivalents(), NSEvent::Key::return_) != button->keyEquivalents().end())
        return true;
    return std::ranges::any_of(view.subviews(), [](const auto& subview) { return holdsDefaultButton(*subview); });
}

// Disabled buttons don't count, so a sheet with two buttons, one of them disabled, has a button
// that is alone.
void collectButtons(NSView& view, std::vector<Ref<BRXStackButton>>& buttons) {
    if (view.isHidden())
        return;
    if (auto* button = dynamic_cast<BRXStackButton*>(&view); button && button->isEnabled())
        buttons.emplace_back(button);
    for (const auto& subview : view.subviews())
        collectButtons(*subview, buttons);
}

} // namespace

bool BRXSheetWindowBase::present(Ref<NSViewController> controller, NSWindow* parent, Completion completionHandler) {
    if (!parent || controller->view()->window()) {
        invokeCallback(*this, completionHandler, NSModalResponse::abort);
        return false;
    }
    // It is a sheet before its content appears, so that the content may dismiss itself straight away.
    parent->beginSheet(this, std::move(completionHandler));
    frameView().layer()->setBackgroundColor(brx::surface());
    setContentViewController(controller);
    // The content has already ended the sheet. It was presented all the same, hence true, and
    // there is nothing left to name or focus.
    if (!sheetParent())
        return true;

    layoutIfNeeded();
    // A badge or a caption may come before the title.
    const NSView* heading = firstWithRole(frameView(), {NSAccessibilityRole::heading});
    if (!heading)
        heading = firstWithRole(frameView(), {NSAccessibilityRole::staticText});
    // The controller's own title goes first. Without one, and without a heading or any text, the
    // window's title is empty.
    setTitle(controller->title().empty() && heading ? heading->accessibilityName() : controller->title());
    // The window is its own first responder until something takes the focus. Anything else here
    // means that the content has chosen, and its choice stands.
    if (firstResponder() != this)
        return true;
    const auto* generic = dynamic_cast<BRXGenericSheetView*>(controller->view().get());
    const auto initial = generic ? generic->initialKeyView.lock() : nullptr;
    // A text field gets the focus in any case and goes before `initialKeyView`. Other controls get
    // it just when the user is navigating by keyboard.
    if (NSView* field = firstWithRole(frameView(), {NSAccessibilityRole::textField}))
        makeFirstResponder(field);
    else if (initial && isNavigatingByKeyboard())
        makeFirstResponder(initial.get());
    else if (isNavigatingByKeyboard())
        selectNextKeyView();
    return true;
}

BRXStackButton* BRXSheetWindowBase::implicitButton(NSEvent::Key key) {
    std::vector<Ref<BRXStackButton>> buttons;
    collectButtons(frameView(), buttons);
    // The references in the list end with this call; the returned button lives on because its
    // superview holds it.
    if (buttons.size() == 1)
        return buttons.front().get();
    if (key != NSEvent::Key::return_)
        return nullptr;
    // Of one primary and one other button, Return gets the primary. With two primaries, or none,
    // there is no telling which is meant, so it gets nothing.
    std::vector<Ref<BRXStackButton>> primary;
    std::ranges::copy_if(buttons, std::back_inserter(primary), [](const auto& button) {
        return button->controlStyle() == BRXComponentType::Control::Style::primary;
    });
    return primary.size() == 1 ? primary.front().get() : nullptr;
}

bool BRXSheetWindowBase::performKeyEquivalent(const NSEvent& event) {
    // A button of the content with a key of its own must win over the implicit one.
    if (NSWindow::performKeyEquivalent(event))
        return true;
    const bool isAnswered = event.key == NSEvent::Key::return_ || event.key == NSEvent::Key::escape;
    BRXStackButton* button = isAnswered && event.modifierFlags.isEmpty() ? implicitButton(event.key) : nullptr;
    if (!button)
        return false;
    // A key that is held down presses once. Its repeats are still taken, so that they don't travel
    // on to something else.
    if (!event.isARepeat)
        button->performUserAction();
    return true;
}

bool brxHasDefaultButton(NSWindow& window) {
    auto* sheet = dynamic_cast<BRXSheetWindowBase*>(&window);
    // A button with Return as its key counts in any window, the implicit one just in a sheet of
    // this class.
    return holdsDefaultButton(window.frameView()) || (sheet && sheet->implicitButton(NSEvent::Key::return_));
}

void brxDismissSelfAsSheet(NSViewController& controller, ModalResponse returnCode) {
    // Asking an unloaded controller for its view would load it, merely to find that it is in no
    // window.
    NSWindow* sheet = controller.isViewLoaded() ? controller.view()->window() : nullptr;
    if (sheet && sheet->sheetParent())
        sheet->sheetParent()->endSheet(*sheet, returnCode);
}

} // namespace orvane

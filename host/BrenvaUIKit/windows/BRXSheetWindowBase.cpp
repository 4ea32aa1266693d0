#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

#include <algorithm>

namespace orvane {
namespace {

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

void collectButtons(NSView& view, std::vector<Ref<BRXStackButton>>& buttons) {
    if (view.isHidden())
        return;
    if (auto* button = dynamic_cast<BRXStackButton*>(&view))
        buttons.push_back(button);
    for (const auto& subview : view.subviews())
        collectButtons(*subview, buttons);
}

bool answers(const std::vector<Ref<BRXStackButton>>& buttons, NSEvent::Key key) {
    return std::ranges::any_of(buttons, [key](const auto& button) {
        return std::ranges::find(button->keyEquivalents(), key) != button->keyEquivalents().end();
    });
}

void addKey(BRXStackButton& button, NSEvent::Key key) {
    auto keys = button.keyEquivalents();
    keys.push_back(key);
    button.setKeyEquivalents(std::move(keys));
}

/// Unless a button already answers it, Return presses the one primary button, and both Return and Escape press a
/// button that is alone. Which of several buttons cancels, only the content knows.
void giveKeysToButtons(NSView& content) {
    std::vector<Ref<BRXStackButton>> buttons;
    collectButtons(content, buttons);
    std::vector<Ref<BRXStackButton>> primary;
    std::ranges::copy_if(buttons, std::back_inserter(primary), [](const auto& button) {
        return button->controlStyle() == BRXComponentType::Control::Style::primary;
    });
    if (!answers(buttons, NSEvent::Key::return_) && (buttons.size() == 1 || primary.size() == 1))
        addKey(*(buttons.size() == 1 ? buttons : primary).front(), NSEvent::Key::return_);
    if (!answers(buttons, NSEvent::Key::escape) && buttons.size() == 1)
        addKey(*buttons.front(), NSEvent::Key::escape);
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
    if (!sheetParent())
        return true;

    layoutIfNeeded();
    giveKeysToButtons(frameView());
    const NSView* heading = firstWithRole(frameView(), {NSAccessibilityRole::heading, NSAccessibilityRole::staticText});
    setTitle(controller->title().empty() && heading ? heading->accessibilityName() : controller->title());
    if (firstResponder() != this)
        return true;
    if (NSView* field = firstWithRole(frameView(), {NSAccessibilityRole::textField}))
        makeFirstResponder(field);
    else if (isNavigatingByKeyboard())
        selectNextKeyView();
    return true;
}

void brxDismissSelfAsSheet(NSViewController& controller, ModalResponse returnCode) {
    NSWindow* sheet = controller.isViewLoaded() ? controller.view()->window() : nullptr;
    if (sheet && sheet->sheetParent())
        sheet->sheetParent()->endSheet(*sheet, returnCode);
}

} // namespace orvane

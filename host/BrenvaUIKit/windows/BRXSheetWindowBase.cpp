#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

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

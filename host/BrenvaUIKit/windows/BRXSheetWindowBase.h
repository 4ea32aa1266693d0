#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

/// The window of a sheet, in the theme's surface colour and as large as its content. Unless a button of the content
/// already answers it, Return presses its one primary button, and Return and Escape press a button that is alone.
class BRXSheetWindowBase : public NSWindow {
public:
    using Completion = std::function<void(ModalResponse)>;

    /// Shows `controller` as a sheet of `parent`, which keeps both alive until the completion has run, once. Without a
    /// parent, or for a controller that is already on show, it returns false and the completion gets `abort` at once.
    bool present(Ref<NSViewController> controller, NSWindow* parent, Completion completionHandler);
};

/// Presents `sheet` on the window that the presenter's view is in.
template <std::derived_from<BRXSheetWindowBase> WindowClass = BRXSheetWindowBase>
bool brxPresentAsSheet(NSViewController& presenter, Ref<NSViewController> sheet,
                       BRXSheetWindowBase::Completion completionHandler = nullptr) {
    NSWindow* parent = presenter.isViewLoaded() ? presenter.view()->window() : nullptr;
    return make<WindowClass>()->present(std::move(sheet), parent, std::move(completionHandler));
}

/// Ends the sheet that the controller's view is in. Harmless when it is in none.
void brxDismissSelfAsSheet(NSViewController& controller, ModalResponse returnCode);

} // namespace orvane

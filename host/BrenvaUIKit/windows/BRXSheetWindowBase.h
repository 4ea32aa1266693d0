#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

class BRXStackButton;

/// The window of a sheet, in the theme's surface colour and as large as its content.
class BRXSheetWindowBase : public NSWindow {
public:
    using Completion = std::function<void(ModalResponse)>;

    /// What a key presses where no button of the content answers it itself, as it is now: for Return the one primary
    /// button, and for Return and Escape a button that is alone. Which of several buttons cancels, only the content
    /// knows.
    BRXStackButton* implicitButton(NSEvent::Key key);
    bool performKeyEquivalent(const NSEvent& event) override;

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

/// Whether Return presses a button of the window wherever the focus is. Where none does, Return presses a button that
/// is seen to have the focus.
bool brxHasDefaultButton(NSWindow& window);

/// Ends the sheet that the controller's view is in. Harmless when it is in none.
void brxDismissSelfAsSheet(NSViewController& controller, ModalResponse returnCode);

} // namespace orvane

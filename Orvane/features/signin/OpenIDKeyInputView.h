#pragma once

#include "Orvane/controls/status/RVOActivityStackView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The page of the sign-in sheet where the user pastes the sign-in key from the browser: the texts, the key's field, a
/// line of progress, Cancel and Continue. Its controller fills the texts and gives the actions.
///
/// - Shows: the texts, the key's field, the line of progress, Cancel and Continue.
/// - States: those of its line of progress.
/// - Keys: those of its field and buttons.
/// - Accessibility: those of its parts.
/// - Reports: none of its own; its page gives the actions.
/// - Owner: its page.
class OpenIDKeyInputView final : public BRXFillView {
public:
    OpenIDKeyInputView();

    const Ref<BRXTextField> titleField;
    const Ref<BRXTextField> subtitleField;
    /// One line.
    const Ref<BRXNamedTextField> inputField = make<BRXNamedTextField>();
    const Ref<RVOActivityStackView> activityView = make<RVOActivityStackView>();
    const Ref<BRXTextButton> continueButton;
    const Ref<BRXTextButton> cancelButton;

private:
    void setupLayout();
};

} // namespace orvane

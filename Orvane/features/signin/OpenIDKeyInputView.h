#pragma once

#include "Orvane/controls/status/RVOActivityStackView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The page of the sign-in sheet where the user pastes the sign-in key from the browser: the texts, the key's field, a
/// line of progress, Cancel and Continue. Its controller fills the texts and gives the actions.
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

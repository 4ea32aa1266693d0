#pragma once

#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

// What the two pages of the sign-in sheet are made of.

namespace orvane::signInControls {

/// Centred and wrapping, in the primary text colour.
Ref<BRXTextField> makeLabel(BRXBrandFont font);
/// A large button whose title is in capitals.
Ref<BRXTextButton> makeButton(const std::string& title, BRXComponentType::Control::Style style,
                              std::string_view action);

} // namespace orvane::signInControls

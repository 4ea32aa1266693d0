#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

// What the action bars have in common.

namespace orvane::barParts {

/// The bar's ground, in the background colour and nothing else.
void styleBackground(BRXFillView& bar);

/// The description of a running action: one centred line in the primary colour.
Ref<BRXTextField> makeDescriptionLabel();

/// "Press esc to deselect all", with the key's name stressed, in the quiet colour.
void showPressEscHint(NSTextField& label);

/// A "Skip for now" link that hands a click to `action`, if there is one.
void showSkipForNowLink(BRXStatefullTextField& label, const BRXAccessibilityIdentifier& identifier,
                        std::function<void(BRXStatefullTextField&)> action);

} // namespace orvane::barParts

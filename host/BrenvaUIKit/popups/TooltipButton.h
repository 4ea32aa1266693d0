#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"

namespace orvane {

/// Makes a button one that is there for its tooltip, which shows promptly, on a click and while it is disabled too.
void setupAsTooltipButton(BRXStackButton& button, BRXComponentType::Control::Style style,
                          BRXComponentType::Control::Kind kind);

} // namespace orvane

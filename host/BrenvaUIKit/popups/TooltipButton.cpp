/*
 * Sets a button up to explain itself: a shorter wait than the default half second, and an action
 * that shows the tooltip without waiting.
 */
#include "host/BrenvaUIKit/popups/TooltipButton.h"

namespace orvane {

void setupAsTooltipButton(BRXStackButton& button, BRXComponentType::Control::Style style,
                          BRXComponentType::Control::Kind kind) {
    button.apply(style, std::nullopt, kind);
    button.toolTipDisplayContext().delay = 0.15;
    button.toolTipDisplayContext().showOnDisabledView = true;
    button.actionBlock = [](BRXStatefulView& sender) { sender.showToolTip(); };
}

} // namespace orvane

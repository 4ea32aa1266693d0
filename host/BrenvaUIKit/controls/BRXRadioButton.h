#pragma once

#include "host/BrenvaUIKit/controls/BRXChoiceButton.h"

namespace orvane {

/// A round mark that a click turns on and never off. Turning the others off is up to its group.
class BRXRadioButton : public BRXChoiceButton {
public:
    BRXRadioButton() : BRXChoiceButton(NSAccessibilityRole::radioButton, markSize / 2) {}

protected:
    SelectionState stateAfterClick() const override { return SelectionState::on; }
    void drawSymbol(CGContext& context, const NSColor& color) const override {
        context.fill(CGPath::ellipse({5, 5, 6, 6}), color);
    }
};

} // namespace orvane

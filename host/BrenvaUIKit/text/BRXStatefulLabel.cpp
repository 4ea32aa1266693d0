/*
 * Applies the font settings of the current control state again whenever the settings or the state
 * change.
 */
#include "host/BrenvaUIKit/text/BRXStatefulLabel.h"

namespace orvane {

BRXStatefulLabel::BRXStatefulLabel(std::string text) {
    setupAsLabel();
    setStringValue(std::move(text));
}

void BRXStatefulLabel::Style::apply(const BRXStatefulSettings<BRXFontSettings>& fonts) const {
    label.fonts_ = fonts;
    label.stateChanged(label.state_);
}

void BRXStatefulLabel::stateChanged(BRXControlState state) {
    state_ = state;
    // Qualified, because this class's own apply leads back to stateChanged and would recurse.
    BRXTextField::apply(fonts_[state]);
}

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/controls/BRXStateFollower.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// A label with font settings for each state of the control that it is in.
class BRXStatefulLabel : public BRXTextField, public BRXStateFollower {
public:
    struct Style {
        void apply(const BRXStatefulSettings<BRXFontSettings>& fonts) const;
        const BRXStatefulSettings<BRXFontSettings>& fonts() const { return label.fonts_; }

        BRXStatefulLabel& label;
    };

    explicit BRXStatefulLabel(std::string text = {});

    Style style() { return {*this}; }
    /// For all states.
    void apply(const BRXFontSettings& settings) override { style().apply(settings); }

    BRXControlState state() const { return state_; }
    void stateChanged(BRXControlState state) override;

private:
    BRXStatefulSettings<BRXFontSettings> fonts_ = BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::background);
    BRXControlState state_ = BRXControlState::normal;
};

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane {

/// A button with a background, corners, a border and a shadow for each state, and no content. At first it is clear.
class BRXSimpleButton : public BRXStatefulView {
public:
    /// What is absent stays as it is.
    struct Look {
        std::optional<BRXStatefulSettings<BRXFill>> background;
        std::optional<BRXCornerSettings> corner;
        std::optional<CACornerMask> cornerMask;
        std::optional<BRXStatefulBorder> border;
        std::optional<BRXStatefulSettings<BRXShadowSettings>> shadow;
    };

    /// Borrows the button: `button->style().apply({.corner = BRXCornerSettings::round()})`.
    struct SimpleStyle {
        void apply(const Look& look) const;
        /// Takes the whole look of a control style.
        void apply(BRXComponentType::Control::Style style) const;

        BRXSimpleButton& button;
    };

    explicit BRXSimpleButton(const CGRect& frame = {});

    SimpleStyle style() { return {*this}; }
    /// All that has been applied so far.
    const Look& look() const { return look_; }

    void setFrameSize(CGSize size) override;

protected:
    bool isActionable() const override { return true; }
    void updateFocusOutline() override;
    /// Gives the layer those parts of the look that have been applied.
    void updateLayer() override;

private:
    Look look_;
};

} // namespace orvane

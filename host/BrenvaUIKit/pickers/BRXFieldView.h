#pragma once

#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/pickers/BRXFieldComponentProtocol.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// The box of the drop-down, the stepper and the pickers: a value, with an accessory at the trailing end.
class BRXFieldView : public BRXSimpleButton, public BRXFieldComponentProtocol {
public:
    void apply(BRXComponentType::Control::Size fieldSize) override;

    CGSize intrinsicContentSize() const override;
    const NSView* viewForFirstBaselineLayout() const override { return text_.get(); }
    NSAccessibilityValue accessibilityValue() const override { return text_->stringValue(); }

protected:
    BRXFieldView();

    /// Call it once. The accessory is centred in a column at the trailing end.
    void setContent(Ref<BRXTextField> text, Ref<NSView> accessory);
    BRXTextField& text() const { return *text_; }
    void showText(std::string text);
    /// An active field is open or being edited, and has an accent border.
    void setActive(bool active);

    /// The field is wide enough for each of these, so that it keeps its size as its value changes.
    virtual std::vector<std::string> possibleTexts() const = 0;
    void possibleTextsDidChange();

    void stateChanged(States state) override;

private:
    void updateFont();

    Ref<BRXTextField> text_;
    BRXComponentType::Control::Size size_ = BRXComponentType::Control::Size::medium;
    mutable std::optional<CGFloat> textWidth_;
};

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/pickers/BRXPickerTextField.h"
#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"

namespace orvane {

/// A field for a time of day. Any minute can be typed; the arrows go by quarters of an hour. The value keeps its day.
class BRXTimePickerTextField : public BRXPickerTextField {
public:
    BRXTimePickerTextField();

    /// Runs when the person has changed the time.
    std::function<void(Date time)> selectedTimeChangedCallback;

    void setValue(Date value) override;
    void setEnabled(bool enabled) override;

protected:
    std::vector<NSDateFormatter> formatters() const override;
    Date merged(Date typed) const override;
    Date stepped(int step) const override;
    void valueDidChange() override { invokeCallback(*this, selectedTimeChangedCallback, value()); }
    std::vector<std::string> possibleTexts() const override;

private:
    explicit BRXTimePickerTextField(Ref<BRXStepperArrows> arrows);
    /// On the day of the value.
    Date atMinuteOfDay(int minute) const;

    Ref<BRXStepperArrows> arrows_;
};

} // namespace orvane

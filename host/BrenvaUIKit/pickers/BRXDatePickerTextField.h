#pragma once

#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/pickers/BRXPickerTextField.h"
#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"

namespace orvane {

/// A field for a day, with a button that opens a calendar. The value keeps its time of day.
class BRXDatePickerTextField : public BRXPickerTextField {
public:
    BRXDatePickerTextField();

    /// Runs when the person has changed the date.
    std::function<void(Date date)> selectedDateChangedCallback;

    void openCalendar();
    void setValue(Date value) override;
    void setEnabled(bool enabled) override;

protected:
    std::vector<NSDateFormatter> formatters() const override;
    Date merged(Date typed) const override;
    Date stepped(int step) const override;
    void valueDidChange() override { invokeCallback(*this, selectedDateChangedCallback, value()); }
    std::vector<std::string> possibleTexts() const override;

private:
    explicit BRXDatePickerTextField(Ref<BRXImageButton> button);

    Ref<BRXImageButton> button_;
    Ref<BRXAttachedWindowDisplayer> displayer_ = make<BRXAttachedWindowDisplayer>();
};

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/pickers/BRXFieldView.h"
#include "platform/core/dates/NSDateFormatter.h"

namespace orvane {

/// What the date and time pickers share: a moment that is typed as text or stepped with the arrow keys. What is typed
/// counts on Return or when the focus leaves, and text that can't be read gives way to the former value.
class BRXPickerTextField : public BRXFieldView {
public:
    /// At first the moment at which the field was made.
    Date value() const { return value_; }
    virtual void setValue(Date value);

    void setEnabled(bool enabled) override;
    /// The text has the focus in its place.
    bool acceptsFirstResponder() const override { return false; }
    bool mouseDown(const NSEvent& event) override;
    NSAccessibilityValue accessibilityValue() const override { return {}; }

protected:
    explicit BRXPickerTextField(Ref<NSView> accessory);
    void didConstruct() override;
    bool isActionable() const override { return false; }

    /// The first writes the value. All are tried on what is typed.
    virtual std::vector<NSDateFormatter> formatters() const = 0;
    /// The value with the part that this field shows taken from `typed`.
    virtual Date merged(Date typed) const = 0;
    virtual Date stepped(int step) const = 0;
    /// The person has changed the value.
    virtual void valueDidChange() = 0;

    std::string format(Date date) const { return formatters().front().string(date); }
    /// Returns whether anything had been typed.
    bool commitText();
    void choose(Date value);
    void step(int step);

private:
    class Editor;

    Date value_ = Date::now();
    std::string shownText_;
};

} // namespace orvane

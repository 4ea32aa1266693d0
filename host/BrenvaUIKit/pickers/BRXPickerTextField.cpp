/*
 * Holds a date and the text that stands for it, and turns edits into new dates. Return, the end of
 * editing and a step all go through `commitText`, which compares the text with what was last
 * written to see whether anything was typed. Changes by the person pass through `choose`, which
 * alone reports them; `setValue` only stores and shows.
 */
#include "host/BrenvaUIKit/pickers/BRXPickerTextField.h"

#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"
#include "platform/views/NSWindow.h"

namespace orvane {

class BRXPickerTextField::Editor final : public BRXTextField {
public:
    explicit Editor(Weak<BRXPickerTextField> picker) : picker_(std::move(picker)) {}

    bool becomeFirstResponder() override {
        const bool isEditing = BRXTextField::becomeFirstResponder();
        if (const auto picker = picker_.lock())
            picker->setActive(isEditing);
        return isEditing;
    }

    bool keyDown(const NSEvent& event) override {
        const auto picker = picker_.lock();
        if (const int step = stepOfKey(event); picker && step) {
            picker->step(step);
            return true;
        }
        // With nothing typed, Return is for the window's default button.
        return picker && event.key == NSEvent::Key::return_ ? picker->commitText() : BRXTextField::keyDown(event);
    }

    std::string accessibilityLabel() const override { return picker_ ? picker_.get()->accessibilityName() : ""; }

private:
    Weak<BRXPickerTextField> picker_;
};

BRXPickerTextField::BRXPickerTextField(Ref<NSView> accessory) {
    setAccessibilityRole(NSAccessibilityRole::group);
    setContent(make<Editor>(this), std::move(accessory));
    text().onEndEditing = weakly(this, [this] {
        setActive(false);
        commitText();
    });
}

// The first text is written here and not in the constructor, because `setValue` and the
// `formatters` it needs are virtual and the subclass doesn't exist yet at that point.
void BRXPickerTextField::didConstruct() {
    BRXFieldView::didConstruct();
    setValue(value_);
}

void BRXPickerTextField::setValue(Date value) {
    value_ = value;
    shownText_ = format(value);
    text().setStringValue(shownText_);
}

void BRXPickerTextField::choose(Date value) {
    const bool changes = value != value_;
    setValue(value);
    if (changes)
        valueDidChange();
}

// The first formatter that can read the text wins. If none can, choosing the present value writes
// its text back and runs no callback. After Return the shown text matches again, so the commit
// when the focus leaves does nothing.
bool BRXPickerTextField::commitText() {
    const std::string typed = text().stringValue();
    if (typed == shownText_)
        return false;
    std::optional<Date> read;
    for (const auto& formatter : formatters())
        read = read ? read : formatter.date(typed);
    choose(read ? merged(*read) : value_);
    return true;
}

void BRXPickerTextField::step(int step) {
    // The callbacks run by the commit or the step could release the field, so it is held until
    // both are done.
    const Ref held = this;
    // Typed text counts before the step: if the field steps by days, typing 5 May and pressing up
    // gives 6 May.
    commitText();
    choose(stepped(step));
}

void BRXPickerTextField::setEnabled(bool enabled) {
    if (!enabled) // What is half typed is dropped, since a change made in code runs no callback.
        setValue(value_);
    BRXFieldView::setEnabled(enabled);
    text().setEnabled(enabled);
}

bool BRXPickerTextField::mouseDown(const NSEvent&) {
    if (isEnabled())
        window()->makeFirstResponder(&text());
    return true;
}

} // namespace orvane

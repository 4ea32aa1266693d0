/*
 * Joins typed text and a calendar popup into one date value. Typing and arrow keys follow the base
 * class, which asks this class to read, merge, step and write dates, while the button opens a
 * calendar whose chosen day goes through the same `choose` path. In both cases the new day is
 * merged with the current value before it is stored. The popup's open and close callbacks drive
 * the active border.
 */
#include "host/BrenvaUIKit/pickers/BRXDatePickerTextField.h"

#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/pickers/BRXCalendarView.h"
#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"
#include "host/BrenvaUIKit/pickers/DateOperations.h"

namespace orvane {

BRXDatePickerTextField::BRXDatePickerTextField()
    : BRXDatePickerTextField(makeAccessoryButton(vectorImages::ic16ControlsCalendar(), {24, 24})) {}

BRXDatePickerTextField::BRXDatePickerTextField(Ref<BRXImageButton> button)
    : BRXPickerTextField(button), button_(button) {
    button_->setAccessibilityRole(NSAccessibilityRole::menuButton);
    button_->actionBlock = weakly(this, [this](BRXStatefulView&) { openCalendar(); });
    displayer_->windowDidOpenCallback = weakly(this, [this] { setActive(true); });
    // The text may still be in editing when the calendar closes, and then the accent border has to
    // stay.
    displayer_->windowDidCloseCallback = weakly(this, [this](const auto&) { setActive(text().isEditing()); });
}

void BRXDatePickerTextField::openCalendar() {
    // Typed text is committed first, so that the calendar opens on the day just typed and not on
    // the former one.
    commitText();
    const auto calendar = make<BRXCalendarView>(value());
    calendar->onChoose = weakly(this, [this](Date day) {
        displayer_->closeAttachedWindow();
        if (!Calendar::current().isSameDay(day, value()))
            choose(merged(day));
    });
    displayer_->openInAttachedWindow(calendar, *this, {});
    calendar->takeFocus();
}

void BRXDatePickerTextField::setValue(Date value) {
    BRXPickerTextField::setValue(value);
    button_->setAccessibilityLabel(NSDateFormatter{.dateStyle = NSDateFormatter::Style::full}.string(value));
}

void BRXDatePickerTextField::setEnabled(bool enabled) {
    if (!enabled)
        displayer_->closeAttachedWindow();
    BRXPickerTextField::setEnabled(enabled);
    button_->setEnabled(enabled);
}

std::vector<NSDateFormatter> BRXDatePickerTextField::formatters() const {
    using enum NSDateFormatter::Style;
    return {{.dateStyle = medium}, {.dateStyle = short_}, {.dateStyle = long_}};
}

Date BRXDatePickerTextField::merged(Date typed) const {
    return combine(typed, value());
}

Date BRXDatePickerTextField::stepped(int step) const {
    return Calendar::current().dateByAdding(Calendar::Component::day, step, value());
}

// One date for each month of the value's year, enough to find the widest month name. Day 28 exists
// in every month, February included, and has two digits.
std::vector<std::string> BRXDatePickerTextField::possibleTexts() const {
    const Calendar calendar = Calendar::current();
    std::vector<std::string> texts;
    for (int month = 1; month <= 12; ++month)
        texts.push_back(format(calendar.date({calendar.dateComponents(value()).year, month, 28})));
    return texts;
}

} // namespace orvane

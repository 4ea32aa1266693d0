/*
 * Edits the time of day while the day of the value stays fixed. stepped works out where an arrow
 * leads, merged joins a typed time to the present day, and both go through calendar components, so
 * the result follows the current time zone. The arrows also carry the names of the times they lead
 * to, renewed with each setValue.
 */
#include "host/BrenvaUIKit/pickers/BRXTimePickerTextField.h"

#include "host/BrenvaUIKit/pickers/DateOperations.h"

namespace orvane {
namespace {

constexpr int minutesInStep = 15, minutesInDay = 24 * 60;

int minuteOfDay(Date date) {
    const DateComponents time = Calendar::current().dateComponents(date);
    return *time.hour * 60 + *time.minute;
}

} // namespace

BRXTimePickerTextField::BRXTimePickerTextField() : BRXTimePickerTextField(make<BRXStepperArrows>()) {}

BRXTimePickerTextField::BRXTimePickerTextField(Ref<BRXStepperArrows> arrows)
    : BRXPickerTextField(arrows), arrows_(arrows) {
    arrows_->onStep = weakly(this, [this](int direction) { step(direction); });
}

void BRXTimePickerTextField::setValue(Date value) {
    BRXPickerTextField::setValue(value);
    // stepped starts from value(), so the names can be worked out only once the base class has the
    // new one.
    arrows_->setTargetNames(format(stepped(1)), format(stepped(-1)));
}

void BRXTimePickerTextField::setEnabled(bool enabled) {
    BRXPickerTextField::setEnabled(enabled);
    arrows_->setEnabled(enabled);
}

std::vector<NSDateFormatter> BRXTimePickerTextField::formatters() const {
    return {{.timeStyle = NSDateFormatter::Style::short_},
            {.dateFormatTemplate = "Hm"},
            {.dateFormatTemplate = "j"},
            {.dateFormatTemplate = "H"}};
}

Date BRXTimePickerTextField::atMinuteOfDay(int minute) const {
    const DateComponents day = Calendar::current().dateComponents(value());
    return Calendar::current().date({day.year, day.month, day.day, minute / 60, minute % 60});
}

Date BRXTimePickerTextField::merged(Date typed) const {
    return combine(value(), typed);
}

Date BRXTimePickerTextField::stepped(int step) const {
    const int minute = minuteOfDay(value());
    // Going back rounds up first, so that a time between quarters lands on the one just before it.
    // 10:07 is minute 607: (607 + 14) / 15 is 41, and one less gives 10:00. Going forward, 607 /
    // 15 is 40, and one more gives 10:15.
    int quarter = (minute + (step < 0 ? minutesInStep - 1 : 0)) / minutesInStep;
    // Going back into an hour that the clocks skip leads to the present value again, so go on past it.
    Date result = value();
    while (minuteOfDay(result) == minute) {
        quarter += step;
        // Adding a day keeps the remainder from going negative: back from 00:00 is -15, which
        // becomes 1425, or 23:45 of the same day.
        result = atMinuteOfDay((quarter * minutesInStep + minutesInDay) % minutesInDay);
    }
    return result;
}

std::vector<std::string> BRXTimePickerTextField::possibleTexts() const {
    return {format(atMinuteOfDay(10 * 60)), format(atMinuteOfDay(22 * 60))};
}

} // namespace orvane

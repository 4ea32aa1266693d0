/*
 * Offers the times of a day as options of a drop-down and translates between seconds and those
 * options. The options share one formatter with the picker, and the text it gives them is what
 * they are matched by.
 */
#include "Orvane/controls/pickers/RVOTimePicker.h"

#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

#include <cmath>

namespace orvane {
namespace {

/// A time of the day, told apart and matched by how it is written.
class TimeOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    TimeOption(TimeInterval duration, std::shared_ptr<const NSDateComponentsFormatter> formatter)
        : duration(duration), formatter_(std::move(formatter)) {}

    const TimeInterval duration;

    Value value() const override { return text(); }
    std::string name() const override { return text(); }
    BRXAccessibilityIdentifier accessibilityId() const override {
        return accessibilityIdentifiers::action(text(), accessibilityIdentifiers::Role::option);
    }

private:
    std::string text() const { return formatter_->string(duration).value_or(""); }

    std::shared_ptr<const NSDateComponentsFormatter> formatter_;
};

std::shared_ptr<const NSDateComponentsFormatter> makeFormatter() {
    return std::make_shared<const NSDateComponentsFormatter>(NSDateComponentsFormatter{
        .allowedUnits = {Calendar::Component::hour, Calendar::Component::minute},
        .unitsStyle = NSDateComponentsFormatter::UnitsStyle::positional,
        .zeroFormattingBehavior = NSDateComponentsFormatter::ZeroFormattingBehavior::pad,
    });
}

} // namespace

RVOTimePicker::RVOTimePicker() : dateFormatter_(makeFormatter()) {
    menu_->apply(BRXComponentType::Control::Size::large);
    BRXMenuOptions options;
    // Runs 86400 / 900 = 96 times, from 0 to 85500 (23:45); the end of the day is not an option.
    for (TimeInterval time = 0; time < day_; time += step_)
        options.emplace_back(make<TimeOption>(time, dateFormatter_));
    menu_->setOptions(std::move(options));
    selectTime(43200);
}

// Gives 0 when no time option is selected, which reads the same as midnight.
TimeInterval RVOTimePicker::selectedTime() const {
    const auto selected = menu_->selectedOption().as<TimeOption>();
    return selected ? selected->duration : 0;
}

void RVOTimePicker::selectTime(TimeInterval time) {
    const TimeInterval last = day_ - step_;
    // NaN needs its own test because it compares false with everything. Anything past the last
    // step is held there, so 100000 becomes 85500.
    const TimeInterval clamped = std::isnan(time) || time < 0 ? 0 : std::min(time, last);
    // For example, 50000 / 900 is 55.6, which gives 55 * 900 = 49500, or 13:45.
    const TimeInterval rounded = std::floor(std::trunc(clamped) / step_) * step_;
    // A new option can stand for the one in the list, since the same formatter gives both the same
    // text.
    menu_->setSelectedOption(make<TimeOption>(rounded, dateFormatter_));
}

} // namespace orvane

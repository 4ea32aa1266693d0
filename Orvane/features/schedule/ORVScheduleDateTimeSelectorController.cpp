/*
 * Turns the pickers of a scan schedule into one published value, a start type with a start date.
 * Each user change is reported first; then publishSelectedSchedule() reads the pickers again
 * through startTime() and assigns the result to settings_. The last published start type is kept
 * there too, and serves as the current one when a change does not concern the frequency. setData()
 * goes the other way, from a stored schedule to the pickers, and ends with the same publishing
 * step.
 */
#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorController.h"

#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"
#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorStackView.h"
#include "host/BrenvaUIKit/pickers/DateOperations.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "host/Halvex/schedule/DayInMonthOptions.h"
#include "host/Halvex/schedule/Weekdays.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/Diagnostics.h"

namespace orvane {

using accessibilityIdentifiers::Role;

// Until setData() or a user's change, the settings hold monthly and the moment of construction,
// whatever the pickers show.
ORVScheduleDateTimeSelectorController::ORVScheduleDateTimeSelectorController(
    const std::vector<BRAPITaskStartTypes>& startTypeOptions, bool showsLabelTitles, CGFloat controlWidth,
    Reporting reporting)
    : settings_(make<Observable<Settings>>(Settings{BRAPITaskStartTypes::monthly, Date::now()})),
      contentView_(make<ORVScheduleDateTimeSelectorStackView>(startTypeOptions, showsLabelTitles, controlWidth)),
      reporting_(std::move(reporting)) {
    ORVScheduleDateTimeSelectorStackView& view = *contentView_;
    // The controller owns the view and the view holds these callbacks, so they refer back to the
    // controller weakly.
    view.frequencyPicker->selectedItemChangedCallback =
        weakly(this, &ORVScheduleDateTimeSelectorController::frequencyChanged);
    view.weekdaySelector->selectedItemChangedCallback =
        weakly(this, [this](const BRXMenuOption& option) { optionChosen(option->accessibilityId()); });
    view.monthDayPicker->selectedOptionChangedCallback = weakly(
        this, [this](const BRXOptionSelectorWithStepper::Option& option) { optionChosen(option->accessibilityId()); });
    // The new time or date that the picker passes is ignored, since publishing reads all the
    // values it needs from the pickers.
    view.startTimePicker->selectedTimeChangedCallback = weakly(this, [this](Date) { pickerChanged("pickStartTime"); });
    view.dateOfScanPicker->selectedDateChangedCallback = weakly(this, [this](Date) { pickerChanged("pickDate"); });
}

ORVScheduleDateTimeSelectorController::~ORVScheduleDateTimeSelectorController() = default;

Ref<NSStackView> ORVScheduleDateTimeSelectorController::view() const {
    return contentView_;
}

void ORVScheduleDateTimeSelectorController::frequencyChanged(const BRXMenuOption& option) {
    reporting_.reportSelection(option->accessibilityId().rawValue);
    // The cast result is used directly, so the frequency menu must hold only
    // BRAPITaskStartTypesOption entries.
    const auto startType = option.as<BRAPITaskStartTypesOption>()->startType();
    contentView_->updateVisibleRows(startType);
    // The new type is passed along because settings_ still holds the former one at this point.
    publishSelectedSchedule(startType);
}

void ORVScheduleDateTimeSelectorController::optionChosen(const BRXAccessibilityIdentifier& identifier) {
    reporting_.reportSelection(identifier.rawValue);
    publishSelectedSchedule();
}

void ORVScheduleDateTimeSelectorController::pickerChanged(std::string_view word) {
    reporting_.reportAction(accessibilityIdentifiers::action(word, Role::option).rawValue);
    publishSelectedSchedule();
}

// The time picker is always set, but of the others only the one that belongs to the start type;
// the rest keep their values. selectedDays must not be passed, as the publishing at the end stops
// with a fatal error for it.
void ORVScheduleDateTimeSelectorController::setData(BRAPITaskStartTypes startType, Date startTime) {
    ORVScheduleDateTimeSelectorStackView& view = *contentView_;
    view.frequencyPicker->setSelectedOption(dropdownOption(startType));
    view.startTimePicker->setValue(startTime);
    switch (startType) {
    case BRAPITaskStartTypes::once: view.dateOfScanPicker->setValue(startTime); break;
    case BRAPITaskStartTypes::weekly:
        // If the number matches no weekday, the former selection stays.
        if (const auto weekday = weekdays::fromRawValue(component(startTime, Calendar::Component::weekday)))
            view.weekdaySelector->setSelectedOption(dropdownOption(*weekday));
        break;
    case BRAPITaskStartTypes::monthly:
        view.monthDayPicker->setSelectedOption(make<DayInMonthOptions>(component(startTime, Calendar::Component::day)));
        break;
    default: break;
    }
    view.updateVisibleRows(startType);
    // The published date is worked out again from the pickers. A weekly or monthly schedule stored
    // with an old date is therefore based on today, not on the date passed in.
    publishSelectedSchedule(startType);
}

// Affects the controls alone: nothing is published, and startTime() reads the pickers in either
// state.
void ORVScheduleDateTimeSelectorController::enableUI(bool enabled) {
    ORVScheduleDateTimeSelectorStackView& view = *contentView_;
    view.frequencyPicker->setEnabled(enabled);
    view.weekdaySelector->setEnabled(enabled);
    view.dateOfScanPicker->setEnabled(enabled);
    view.startTimePicker->setEnabled(enabled);
    view.monthDayPicker->setEnabled(enabled);
}

void ORVScheduleDateTimeSelectorController::publishSelectedSchedule(std::optional<BRAPITaskStartTypes> startType) {
    const BRAPITaskStartTypes type = startType.value_or(settings_->value().startType);
    settings_->assign({type, startTime(type)});
}

// Takes the time of day from the time picker and the date from a source that depends on the type.
// With 09:30 picked, once joins it to the chosen date and daily to today's date, while weekly and
// monthly start from today and then move to the chosen day.
Date ORVScheduleDateTimeSelectorController::startTime(BRAPITaskStartTypes startType) const {
    const ORVScheduleDateTimeSelectorStackView& view = *contentView_;
    const Date time = view.startTimePicker->value();
    switch (startType) {
    case BRAPITaskStartTypes::once:
    case BRAPITaskStartTypes::never: return combine(view.dateOfScanPicker->value(), time);
    case BRAPITaskStartTypes::daily: return combine(Date::now(), time);
    case BRAPITaskStartTypes::weekly: {
        const auto selected = view.weekdaySelector->selectedOption().as<BRXWeekdayOption>();
        const Date today = combine(Date::now(), time);
        // With no weekday chosen, the date stays today.
        return selected ? moveToWeekday(today, selected->payload()) : today;
    }
    case BRAPITaskStartTypes::monthly: {
        // With nothing chosen yet, the stepper's first option counts, as it is the one on show.
        auto selected = view.monthDayPicker->selectedOption().as<DayInMonthOptions>();
        // Checked for emptiness because front() on an empty list is undefined; without options,
        // today's date is used.
        if (!selected && !view.monthDayPicker->options().empty())
            selected = view.monthDayPicker->options().front().as<DayInMonthOptions>();
        const Date today = combine(Date::now(), time);
        return selected ? moveToDay(today, selected->day()) : today;
    }
    case BRAPITaskStartTypes::selectedDays: fatalError("");
    }
    // Reached only by a number outside the enum, as each named start type returns or stops above.
    fatalError("Unknown start type " + std::to_string(static_cast<int>(startType)));
}

} // namespace orvane

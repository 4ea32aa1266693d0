/*
 * Makes every schedule control up front and then swaps which of them are on show as the start type
 * changes. The constructor fills the frequency menu, and `makeSelectorControls` fills the other
 * menus and fixes the sizes, yet no row is visible until `updateVisibleRows` runs. That method
 * fetches each row it needs through `row`, which builds it at first use and keeps it. The controls
 * outlive their place on screen, so one that is hidden is still there to be read or shown again.
 */
#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorStackView.h"

#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"
#include "Orvane/features/schedule/ScheduleTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Stacks.h"
#include "host/Halvex/schedule/DayInMonthOptions.h"
#include "host/Halvex/schedule/Weekdays.h"
#include "platform/core/Diagnostics.h"

namespace orvane {

// The pickers already exist when the body runs, because their initialisers stand in the class
// itself.
ORVScheduleDateTimeSelectorStackView::ORVScheduleDateTimeSelectorStackView(
    const std::vector<BRAPITaskStartTypes>& startTypeOptions, bool showsLabelTitles, CGFloat controlWidth)
    : showsLabelTitles_(showsLabelTitles) {
    BRXMenuOptions options;
    // Neither repeats nor unsupported types are filtered out here. Leave selected days out of the
    // list, as `updateVisibleRows` stops the program on it.
    for (const BRAPITaskStartTypes startType : startTypeOptions)
        options.emplace_back(dropdownOption(startType));
    frequencyPicker->setOptions(std::move(options));
    makeSelectorControls(controlWidth);
}

// Run it once only: a second run would append the weekdays again and add a second set of size
// constraints.
void ORVScheduleDateTimeSelectorStackView::makeSelectorControls(CGFloat controlWidth) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setSpacing(16);
    using Size = BRXComponentType::Control::Size;
    for (BRXFieldView* field : std::initializer_list<BRXFieldView*>{frequencyPicker.get(), weekdaySelector.get(),
                                                                    monthDayPicker.get(), dateOfScanPicker.get()})
        field->apply(Size::large);

    for (const BRXWeekdays weekday : weekdays::all())
        weekdaySelector->append(dropdownOption(weekday));
    // The first weekday counts from Sunday as 1, so a calendar whose week starts on Monday gives
    // 2. A number that matches no weekday leaves the selection alone.
    if (const auto first = weekdays::fromRawValue(Calendar::current().firstWeekday()))
        weekdaySelector->setSelectedOption(dropdownOption(*first));

    std::vector<BRXOptionSelectorWithStepper::Option> days;
    for (const auto& day : DayInMonthOptions::all())
        days.emplace_back(day);
    monthDayPicker->setOptions(std::move(days));

    // Width and height are set against constants, so these constraints can be activated before the
    // controls are in any row.
    NSLayoutConstraints constraints;
    for (BRXFieldView* field :
         std::initializer_list<BRXFieldView*>{frequencyPicker.get(), weekdaySelector.get(), monthDayPicker.get(),
                                              dateOfScanPicker.get(), startTimePicker.get()}) {
        // Left on, the autoresizing mask would add constraints of its own that clash with the
        // fixed width and height.
        field->setTranslatesAutoresizingMaskIntoConstraints(false);
        constraints.push_back(field->widthAnchor() == controlWidth);
        constraints.push_back(field->heightAnchor() == 40);
    }
    NSLayoutConstraint::activate(constraints);
}

// The title serves as identifier, label and caption, so it may be moved from only in the last use.
Ref<NSStackView> ORVScheduleDateTimeSelectorStackView::makeRow(BRXFieldView& control, std::string title) {
    control.setAccessibilityIdentifier(title);
    // The caption is not read out, so the control carries the title.
    control.setAccessibilityLabel(title);
    NSViews views;
    if (showsLabelTitles_) {
        const auto caption = ORVViewFactory::CreateLabel({BRXBrandFont::caption, BRXThemeColorBase::background,
                                                          NSTextAlignment::natural, BRXThemeColorOpacity::secondary},
                                                         NSLineBreakMode::byWordWrapping);
        caption->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                         NSUserInterfaceLayoutOrientation::horizontal);
        caption->setStringValue(std::move(title));
        caption->setAccessibilityElement(false);
        views.emplace_back(caption);
    }
    // Without captions the control still gets a stack of its own, so that callers handle both
    // kinds of row alike.
    views.emplace_back(&control);
    return VStack(
        {.spacing = 4, .alignment = HorizontalAlignment::natural, .views = views, .gravity = NSStackViewGravity::top});
}

// `stored` refers to the member itself, so the new row is kept there. Once it is filled, `control`
// and `title` are ignored: pair each member with the same control in every call.
NSStackView& ORVScheduleDateTimeSelectorStackView::row(Ref<NSStackView>& stored, BRXFieldView& control,
                                                       const LocalizedText& title) {
    if (!stored)
        stored = makeRow(control, title());
    return *stored;
}

// The lambdas put off making a row until a case asks for it. A daily schedule makes just the
// frequency and start time rows.
void ORVScheduleDateTimeSelectorStackView::updateVisibleRows(BRAPITaskStartTypes startType) {
    const auto frequency = [&] { return &row(frequencyPickerStack_, *frequencyPicker, SharedTexts::Frequency); };
    const auto weekday = [&] { return &row(weekdaySelectorStack_, *weekdaySelector, ScheduleTexts::dayOfWeek); };
    const auto monthDay = [&] { return &row(monthDayPickerStack_, *monthDayPicker, ScheduleTexts::dayOfMonth); };
    const auto startTime = [&] { return &row(startTimePickerStack_, *startTimePicker, ScheduleTexts::startTimeLabel); };
    const auto date = [&] { return &row(dateOfScanPickerStack_, *dateOfScanPicker, ScheduleTexts::dateOfScan); };
    NSViews rows;
    switch (startType) {
    case BRAPITaskStartTypes::once: rows = {frequency(), date(), startTime()}; break;
    case BRAPITaskStartTypes::daily: rows = {frequency(), startTime()}; break;
    case BRAPITaskStartTypes::weekly: rows = {frequency(), weekday(), startTime()}; break;
    // There is no `break` here: the code relies on `fatalError` not returning, or control would
    // run on into monthly.
    case BRAPITaskStartTypes::selectedDays: fatalError("Not be available");
    case BRAPITaskStartTypes::monthly: rows = {frequency(), monthDay(), startTime()}; break;
    case BRAPITaskStartTypes::never: rows = {frequency()}; break;
    default: fatalError("Unknown start type " + std::to_string(static_cast<int>(startType)));
    }
    // This replaces the whole leading group, so rows of the previous start type leave the view
    // while the members keep them alive.
    setViews(rows, NSStackViewGravity::leading);
}

} // namespace orvane

/*
 * Checks the schedule selector, the sheet that holds it and the advanced settings beside them. The
 * selector turns a start type, a day and a time into a published start time, so most tests pin the
 * clock, set data or pick options by keyboard, then compare the latest published settings. Changes
 * made by the user must also leave a report line, while data set from code must not. The sheet
 * tests place a whole view first and then measure its parts against each other.
 */
#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"
#include "Orvane/features/schedule/ORVScheduleAdvancedSettingsView.h"
#include "Orvane/features/schedule/ORVScheduleDateTimeSelectorController.h"
#include "Orvane/features/schedule/ORVScheduleSheetView.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepper.h"
#include "host/BrenvaUIKit/pickers/BRXTimePickerTextField.h"
#include "platform/core/dates/NSDateFormatter.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Settings = ORVScheduleDateTimeSelectorController::Settings;

class ScheduleSelectorTests : public HostTest {
protected:
    // The order of the types matters: tests that press the arrow keys count steps through this
    // list. The width of 170 is what the field size check expects later.
    Ref<ORVScheduleDateTimeSelectorController> makeSelector(bool showsLabelTitles = true) {
        return make<ORVScheduleDateTimeSelectorController>(
            std::vector{BRAPITaskStartTypes::once, BRAPITaskStartTypes::daily, BRAPITaskStartTypes::weekly,
                        BRAPITaskStartTypes::monthly, BRAPITaskStartTypes::never},
            showsLabelTitles, 170, reporting());
    }

    /// "03/16/2026, 09:30" in the current zone.
    static std::string text(Date date) {
        // The template names the parts to show, and the locale puts them in order. With en_US and
        // the Gregorian calendar fixed here, the text keeps its form even in the cases that
        // replace the current locale; the zone still follows the current one.
        return NSDateFormatter{.dateFormatTemplate = "yyyyMMddHHmm",
                               .calendar = {.locale = Locale{"en_US"}, .isGregorian = true}}
            .string(date);
    }
    // Reads the numbers in the zone current at the time of the call, so a date made before a zone
    // is replaced shows another hour afterwards.
    static Date at(int year, int month, int day, int hour, int minute) {
        return Calendar::gregorian().date({year, month, day, hour, minute});
    }

    // Names each row by the identifier of its first field, or "?" if it has none, which shows up
    // as a mismatch. The cast is unchecked, so the view passed must be a stack view.
    std::vector<std::string> rowNames(NSView& view) {
        std::vector<std::string> names;
        for (const auto& row : static_cast<NSStackView&>(view).arrangedSubviews()) {
            const auto fields = findAll<BRXFieldView>(*row);
            names.push_back(fields.empty() ? "?" : fields.front()->accessibilityIdentifier());
        }
        return names;
    }
};

TEST_F(ScheduleSelectorTests, ShowsTheRowsOfEachStartTypeAndRecomputesTheStartTime) {
    clock().setTimeIntervalSince1970(at(2026, 3, 16, 12, 0).timeIntervalSince1970); // A Monday.
    const auto selector = makeSelector();
    // Before any data is set, the type is already monthly but no rows exist; setData builds them.
    EXPECT_EQ(selector->settings().value().startType, BRAPITaskStartTypes::monthly);
    EXPECT_TRUE(selector->view()->arrangedSubviews().empty());
    show(selector->view());

    // One date serves all five types. Seen from Monday the 16th at noon, daily gives that same
    // Monday at 09:30 although the hour has passed, while weekly and monthly both land on Thursday
    // the 19th.
    const Date thursday = at(2026, 3, 19, 9, 30);
    struct Case {
        BRAPITaskStartTypes type;
        std::vector<std::string> rows;
        std::string published;
    } cases[] = {
        {BRAPITaskStartTypes::once, {"Frequency", "Date", "Start time"}, "03/19/2026, 09:30"},
        {BRAPITaskStartTypes::daily, {"Frequency", "Start time"}, "03/16/2026, 09:30"},
        {BRAPITaskStartTypes::weekly, {"Frequency", "Day of the week", "Start time"}, "03/19/2026, 09:30"},
        {BRAPITaskStartTypes::monthly, {"Frequency", "Day of the month", "Start time"}, "03/19/2026, 09:30"},
        // The date picker still holds the thursday of the once schedule.
        {BRAPITaskStartTypes::never, {"Frequency"}, "03/19/2026, 09:30"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(dropdownOption(each.type)->name());
        // One selector runs through the cases in turn, so their order counts: the last case
        // depends on what the first left behind.
        selector->setData(each.type, thursday);
        settle();
        EXPECT_EQ(rowNames(*selector->view()), each.rows);
        EXPECT_EQ(selector->settings().value().startType, each.type);
        EXPECT_EQ(text(selector->settings().value().startTime), each.published);
    }
    // Setting data from code must not look like a choice made by the user.
    EXPECT_TRUE(takeReportLines().empty());
}

// What the monthly and weekly schedules publish across month ends, a leap day, a change of the clocks and a week that
// starts on Monday.
TEST_F(ScheduleSelectorTests, PublishesNextRunsAcrossTheCalendar) {
    // The dates are built while the fixture's own zone is current, before a case installs its
    // zone. For Berlin, 8:30 becomes 09:30 local time. The next Monday after Friday the 27th is
    // the 30th, past the clock change of the 29th, and must still read 09:30; adding seven times
    // 24 hours would give 10:30.
    struct Case {
        const char* what;
        const char* zone;
        const char* locale;
        Date now;
        BRAPITaskStartTypes type;
        Date chosen;
        std::string published;
    } cases[] = {
        {"the 31st in a month of 30 days", "UTC", "en_US", at(2026, 4, 10, 8, 0), BRAPITaskStartTypes::monthly,
         at(2026, 3, 31, 7, 0), "05/31/2026, 07:00"},
        {"the 30th from February", "UTC", "en_US", at(2026, 2, 3, 8, 0), BRAPITaskStartTypes::monthly,
         at(2026, 1, 30, 7, 0), "03/30/2026, 07:00"},
        {"the 29th of February in a leap year", "UTC", "en_US", at(2028, 2, 1, 8, 0), BRAPITaskStartTypes::monthly,
         at(2028, 1, 29, 7, 0), "02/29/2028, 07:00"},
        {"the 29th of February in another year", "UTC", "en_US", at(2027, 2, 1, 8, 0), BRAPITaskStartTypes::monthly,
         at(2027, 1, 29, 7, 0), "03/29/2027, 07:00"},
        {"a day across the spring change", "Europe/Berlin", "de_DE", at(2026, 3, 27, 12, 0),
         BRAPITaskStartTypes::weekly, at(2026, 3, 23, 8, 30), "03/30/2026, 09:30"},
        {"a Sunday in a week from Monday", "UTC", "de_DE", at(2026, 3, 16, 12, 0), BRAPITaskStartTypes::weekly,
         at(2026, 3, 15, 9, 0), "03/22/2026, 09:00"},
        {"the year's last day", "UTC", "en_US", at(2026, 12, 31, 23, 0), BRAPITaskStartTypes::daily,
         at(2026, 1, 1, 23, 30), "12/31/2026, 23:30"},
    };
    // A month without the chosen day is skipped, not shortened: the 31st seen from April 10 gives
    // May 31, and the 30th seen from February gives March 30. With weeks that start on Monday, the
    // Sunday of the week of March 16 is the 22nd, not the 15th.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Zone and locale are in place before the selector is made, and the result is formatted in
        // the same pass, so both sides use the same calendar day.
        const auto zone = TimeZone::replaceCurrent(TimeZone{each.zone});
        const auto locale = Locale::replaceCurrent(Locale{each.locale});
        clock().setTimeIntervalSince1970(each.now.timeIntervalSince1970);
        const auto selector = makeSelector();
        selector->setData(each.type, each.chosen);
        EXPECT_EQ(text(selector->settings().value().startTime), each.published);
    }
}

TEST_F(ScheduleSelectorTests, ReportsEachChangeAndThenPublishes) {
    clock().setTimeIntervalSince1970(at(2026, 3, 16, 12, 0).timeIntervalSince1970);
    const auto selector = makeSelector(false);
    std::vector<Settings> published;
    // Observing starts before the first setData, so the last entry is the newest value whenever it
    // is read.
    const auto observation = selector->settings().observe([&](const Settings& value) { published.push_back(value); });
    selector->setData(BRAPITaskStartTypes::monthly, at(2026, 3, 31, 22, 15));
    show(selector->view());
    EXPECT_EQ(rowNames(*selector->view()), (std::vector<std::string>{"Frequency", "Day of the month", "Start time"}));
    // Without captions, the rows hold only their controls.
    EXPECT_EQ(findAll<BRXTextField>(*selector->view()).size(), 3u);
    for (const auto& field : findAll<BRXFieldView>(*selector->view()))
        EXPECT_EQ(field->frame().size, (CGSize{170, 40}));

    const auto frequency = findNamed<BRXDropdownMenu>(*selector->view(), "Frequency");
    click(*frequency);
    // Two steps up from monthly pass weekly and reach daily.
    press(NSEvent::Key::upArrow);
    press(NSEvent::Key::upArrow);
    press(NSEvent::Key::return_);
    // This is the sole line so far, so neither setData nor showing the view reported anything.
    // Taking the lines also clears them for the next check.
    EXPECT_EQ(takeReportLines(), std::vector<std::string>{"select scanDaily.option"});
    EXPECT_EQ(rowNames(*selector->view()), (std::vector<std::string>{"Frequency", "Start time"}));
    // Today at the chosen time, although it has passed.
    EXPECT_EQ(published.back(), (Settings{BRAPITaskStartTypes::daily, at(2026, 3, 16, 22, 15)}));

    click(*frequency);
    press(NSEvent::Key::downArrow);
    press(NSEvent::Key::return_);
    EXPECT_EQ(takeReportLines(), std::vector<std::string>{"select scanWeekly.option"});
    // Looked up after the type has changed, since the rows were replaced by then.
    const auto time = findNamed<BRXTimePickerTextField>(*selector->view(), "Start time");
    click(*time);
    // One step up moves the time from 22:15 to 22:30, and the chosen weekday stays as it was.
    press(NSEvent::Key::upArrow);
    press(NSEvent::Key::return_);
    EXPECT_EQ(takeReportLines(), std::vector<std::string>{"action pickStartTime.option"});
    // A week starts on Sunday in the pinned locale, and the weekday drop-down starts there.
    EXPECT_EQ(published.back(), (Settings{BRAPITaskStartTypes::weekly, at(2026, 3, 22, 22, 30)}));

    selector->enableUI(false);
    EXPECT_FALSE(frequency->isEnabled());
    EXPECT_FALSE(time->isEnabled());
    // Disabling leaves the three rows in place and affects just their controls.
    EXPECT_EQ(rowNames(*selector->view()).size(), 3u);
}

TEST_F(ScheduleSelectorTests, MonthlyWithNothingChosenTakesTheFirstDay) {
    clock().setTimeIntervalSince1970(at(2026, 3, 16, 12, 0).timeIntervalSince1970);
    const auto selector = makeSelector();
    // Starting from daily means that no day of the month has been chosen when monthly is picked
    // below.
    selector->setData(BRAPITaskStartTypes::daily, at(2026, 3, 16, 18, 0));
    show(selector->view());
    const auto frequency = findNamed<BRXDropdownMenu>(*selector->view(), "Frequency");
    click(*frequency);
    press(NSEvent::Key::downArrow);
    press(NSEvent::Key::downArrow);
    press(NSEvent::Key::return_);
    const auto stepper = findNamed<BRXOptionSelectorWithStepper>(*selector->view(), "Day of the month");
    ASSERT_TRUE(stepper);
    EXPECT_EQ(stepper->selectedOption()->name(), "1st");
    // March 1 is past on the 16th, so the first run falls on April 1, and the 18:00 of the daily
    // schedule is kept.
    EXPECT_EQ(selector->settings().value(), (Settings{BRAPITaskStartTypes::monthly, at(2026, 4, 1, 18, 0)}));
}

TEST_F(ScheduleSelectorTests, OptionsOfTheStartTypes) {
    // The full list leaves out never and selectedDays, yet both still have an option object that
    // can be read.
    EXPECT_EQ(taskStartTypes::all(), (std::vector{BRAPITaskStartTypes::once, BRAPITaskStartTypes::daily,
                                                  BRAPITaskStartTypes::weekly, BRAPITaskStartTypes::monthly}));
    EXPECT_EQ(dropdownOption(BRAPITaskStartTypes::never)->name(), "Run manually");
    EXPECT_EQ(dropdownOption(BRAPITaskStartTypes::never)->accessibilityId().rawValue, "scanNever.option");
    EXPECT_EQ(dropdownOption(BRAPITaskStartTypes::selectedDays)->name(), "");
    EXPECT_EQ(dropdownOption(BRAPITaskStartTypes::selectedDays)->accessibilityId().rawValue, "");
}

class ScheduleSheetTests : public HostTest {};

TEST_F(ScheduleSheetTests, LaysOutTheControlsBetweenTheTitleAndTheButtons) {
    const auto selector = make<ORVScheduleDateTimeSelectorController>(taskStartTypes::all(), true, 170, reporting());
    // Weekly gives the selector a complete set of rows to measure; the date itself has no part in
    // the checks.
    selector->setData(BRAPITaskStartTypes::weekly, Date::now());
    const auto plain = make<ORVScheduleSheetView>("Edit", std::nullopt, std::nullopt, selector);
    place(plain);
    // Frames are converted to the sheet's coordinates, where y grows downwards, so they can be
    // compared even though the views have different parents.
    const CGRect controls = placeIn(*selector->view(), *plain);
    EXPECT_EQ(plain->frame().size.width, 650);
    EXPECT_EQ(controls.origin.x, 44);
    const CGRect cancel = placeIn(*plain->cancelButton(), *plain), save = placeIn(*plain->confirmButton(), *plain);
    EXPECT_EQ(cancel.origin.y, controls.origin.y + controls.size.height + 49);
    EXPECT_EQ(save.origin.x, cancel.origin.x + cancel.size.width + 24);
    // The sheet's height follows from its content: the bottom edge of the buttons plus a margin of
    // 20.
    EXPECT_EQ(plain->frame().size.height, cancel.origin.y + cancel.size.height + 20);
    EXPECT_EQ(plain->cancelButton()->title(), "Cancel");
    EXPECT_EQ(plain->confirmButton()->accessibilityIdentifier(), "confirm");
    click(*plain->confirmButton()); // Without an action of the host's, nothing happens.
}

TEST_F(ScheduleSheetTests, AlignsTheControlsWithTheSectionTitle) {
    const auto selector = make<ORVScheduleDateTimeSelectorController>(taskStartTypes::all(), true, 170, reporting());
    selector->setData(BRAPITaskStartTypes::daily, Date::now());
    const auto sheet = make<ORVScheduleSheetView>("Edit", "When", "A hint", selector);
    place(sheet);
    const auto section = findNamed<BRXLabel>(*sheet, "When");
    ASSERT_TRUE(section);
    const CGRect controls = placeIn(*selector->view(), *sheet), title = placeIn(*section, *sheet);
    EXPECT_EQ(controls.origin.x, title.origin.x);
    // A section title moves the controls in from 44, as in the plain sheet, to 72.
    EXPECT_EQ(controls.origin.x, 44 + 24 + 4);
    const auto hint = findNamed<BRXLabel>(*sheet, "A hint");
    ASSERT_TRUE(hint);
    EXPECT_GE(placeIn(*hint, *sheet).origin.y, controls.origin.y + controls.size.height + 8);
}

TEST_F(ScheduleSheetTests, AdvancedSettingsPublishTheSwitch) {
    const auto advanced = make<ORVScheduleAdvancedSettingsView>(reporting());
    place(advanced);
    EXPECT_FALSE(advanced->settings().value().scanOnBatteries);
    // Turning the switch on from code publishes the value but leaves no report, as the single line
    // expected below shows.
    advanced->setup({.scanOnBatteries = true});
    EXPECT_TRUE(advanced->settings().value().scanOnBatteries);
    const auto toggle = findNamed(*advanced, "scanOnBattery.checkBox");
    ASSERT_TRUE(toggle);
    // The switch was on after setup, so this click turns it off.
    click(*toggle);
    advance(1);
    EXPECT_EQ(takeReportLines(), std::vector<std::string>{"action scanOnBattery.checkBox"});
    EXPECT_FALSE(advanced->settings().value().scanOnBatteries);
}

} // namespace
} // namespace orvane

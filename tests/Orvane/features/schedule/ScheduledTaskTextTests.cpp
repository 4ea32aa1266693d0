/*
 * Checks the texts and menu options made for scheduled tasks, mostly as tables of input and
 * expected string. A small schedule with fixed values feeds the frequency summaries, and offsets
 * from one reading of the clock feed the next-run texts. The last test covers how options compare
 * and which identifiers they carry.
 */
#include "Orvane/features/schedule/ORVScheduledTaskMenuOption.h"
#include "Orvane/features/schedule/ORVScheduledTaskTextFormat.h"
#include "Orvane/features/schedule/ScheduleFrequencyOption.h"
#include "platform/core/dates/Calendar.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

// Returns just what it was built with. The days matter for selectedDays alone, so the other types
// leave them empty.
struct Schedule final : BRAPITaskScheduleProtocol {
    Schedule(BRAPITaskStartTypes type, Date time, BRAPITaskDays days = {}) : type(type), time(time), days(days) {}
    BRAPITaskStartTypes startType() const override { return type; }
    Date startTime() const override { return time; }
    BRAPITaskDays selectedDays() const override { return days; }
    BRAPITaskStartTypes type;
    Date time;
    BRAPITaskDays days;
};

class ScheduledTaskTextTests : public HostTest {};

TEST_F(ScheduledTaskTextTests, SummariesOfEachStartType) {
    const Date tuesday = Calendar::gregorian().date({2026, 3, 17, 9, 30});
    const Date twentyFirst = Calendar::gregorian().date({2026, 3, 21, 18, 45});
    using Day = BRAPITaskDay;
    const BRAPITaskDays everyDay{Day::sunday,   Day::monday, Day::tuesday, Day::wednesday,
                                 Day::thursday, Day::friday, Day::saturday};
    // Selected days are summed up when they cover the whole week, which then reads as daily;
    // without Saturday there is no summary. U+202F is the narrow no-break space before AM and PM,
    // so an ordinary space would not match.
    const std::pair<Schedule, std::string> cases[] = {
        {{BRAPITaskStartTypes::once, tuesday}, "Once on Mar 17, 2026 at 9:30\u202FAM"},
        {{BRAPITaskStartTypes::daily, tuesday}, "Daily at 9:30\u202FAM"},
        {{BRAPITaskStartTypes::weekly, tuesday}, "Weekly on Tuesday at 9:30\u202FAM"},
        {{BRAPITaskStartTypes::monthly, twentyFirst}, "Monthly 21st at 6:45\u202FPM"},
        {{BRAPITaskStartTypes::selectedDays, tuesday, everyDay}, "Daily at 9:30\u202FAM"},
        {{BRAPITaskStartTypes::selectedDays, tuesday, everyDay - Day::saturday}, ""},
        {{BRAPITaskStartTypes::never, tuesday}, ""},
    };
    for (const auto& [schedule, summary] : cases)
        EXPECT_EQ(ORVScheduledTaskTextFormat::frequency(schedule), summary);
}

TEST_F(ScheduledTaskTextTests, NextRuns) {
    const Date now = Date::now();
    const Calendar calendar = Calendar::gregorian();
    // Larger units drop the remainder: 13 days is one full week and reads "In 1 week". The month
    // cases use calendar arithmetic, so they hold whatever the length of the current month. From
    // two months on the text no longer changes.
    const std::pair<std::optional<Date>, std::string> cases[] = {
        {std::nullopt, "Not scheduled"},
        {now + 5 * 60, "In 5m"},
        {now + 3 * 3600 + 20 * 60, "In 3h 20m"},
        {now + 2 * 86400 + 5 * 3600, "In 2d 5h"},
        {now + 7 * 86400, "In 1 week"},
        {now + 13 * 86400, "In 1 week"},
        {now + 28 * 86400, "In 4 weeks"},
        {calendar.dateByAdding(Calendar::Component::day, 3, calendar.dateByAdding(Calendar::Component::month, 1, now)),
         "In one month"},
        {calendar.dateByAdding(Calendar::Component::month, 2, now), "In more than one month"},
        {calendar.dateByAdding(Calendar::Component::month, 13, now), "In more than one month"},
        // Overdue: never a time ago.
        {now - 3600, "In 0m"},
        {now - 40 * 86400, "In 0m"},
    };
    // A missing date is a case of its own and must not be mistaken for an overdue one.
    for (const auto& [date, text] : cases)
        EXPECT_EQ(ORVScheduledTaskTextFormat::nextRuntime(date), text);
}

TEST_F(ScheduledTaskTextTests, MenuOptionsAndFrequencies) {
    using Case = ORVScheduledTaskMenuOption::Case;
    // A number and a string as the result still compare equal, so equality goes by the kind of
    // option and ignores what it carries.
    EXPECT_EQ(*ORVScheduledTaskMenuOption::lastResult(1), *ORVScheduledTaskMenuOption::lastResult(std::string("x")));
    EXPECT_FALSE(ORVScheduledTaskMenuOption(Case::run) == ORVScheduledTaskMenuOption(Case::edit));
    for (const Case kind : {Case::run, Case::cancel, Case::edit, Case::remove, Case::showProgress, Case::lastResult})
        EXPECT_EQ(ORVScheduledTaskMenuOption(kind).type(), BRXDropdownMenuOptionsTypes::item);
    EXPECT_EQ(ORVScheduledTaskMenuOption(Case::header).type(), BRXDropdownMenuOptionsTypes::header);
    EXPECT_EQ(ORVScheduledTaskMenuOption(Case::run).accessibilityId().rawValue, "Run scan.option");
    EXPECT_EQ(ORVScheduledTaskMenuOption(Case::lastResult).accessibilityId().rawValue, "showResults.option");
    EXPECT_EQ(dropdownOption(ScheduleFrequency::weekly)->accessibilityId().rawValue, "menu.scheduleWeekly");
    // Never has no value of its own here: it shares that of monthly.
    EXPECT_EQ(dropdownOption(ScheduleFrequency::never)->value(), dropdownOption(ScheduleFrequency::monthly)->value());
    EXPECT_EQ(dropdownOption(ScheduleFrequency::daily)->name(), "");
}

} // namespace
} // namespace orvane

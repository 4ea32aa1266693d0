/*
 * Checks calendar arithmetic and the writing and reading of dates, distances and lengths of time.
 * The fixture holds the present at 09:30 UTC on Monday 16 March 2026, in a locale that writes
 * American English, and the expected texts are worked out from that moment. Where a test replaces
 * the locale, it keeps the returned object for as long as the replacement has to last.
 */
#include "platform/core/PinnedEnvironment.h"
#include "platform/core/dates/NSDateComponentsFormatter.h"
#include "platform/core/dates/NSDateFormatter.h"
#include "platform/core/dates/NSRelativeDateTimeFormatter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

using Style = NSDateFormatter::Style;
using enum Calendar::Component;

constexpr TimeInterval oneHour = 3600;
constexpr TimeInterval oneDay = 24 * oneHour;

class Dates : public testing::Test {
    PinnedEnvironment environment_;
    ManualClock clock_;
};

Date utc(DateComponents components) {
    return Calendar{.timeZone = {"UTC"}}.date(components);
}

TEST_F(Dates, ACalendarCountsInItsZoneAndLocale) {
    EXPECT_EQ(Calendar::current().dateComponents(Date::now()), (DateComponents{2026, 3, 16, 9, 30, 0, 2}));
    // Honolulu is ten hours behind UTC, so 09:30 on the 16th is still 23:30 on the 15th there.
    EXPECT_EQ(Calendar{.timeZone = {"Pacific/Honolulu"}}.component(day, Date::now()), 15);
    EXPECT_EQ(Calendar::current().firstWeekday(), 1);
    EXPECT_EQ(Calendar{{"de_DE"}}.firstWeekday(), 2);

    // The Thai locale counts years in the Buddhist era, 543 ahead: 2026 becomes 2569.
    // Calendar::gregorian() must not follow it.
    const auto thai = Locale::replaceCurrent({"th_TH"});
    EXPECT_EQ(Calendar::current().component(year, Date::now()), 2569);
    const Calendar calendar = Calendar::gregorian();
    // The largest units are taken first: a year and a month lead to 16 April 2027, three days to
    // the 19th, and 09:30:00 to 11:29:05 leaves 1:59:05.
    EXPECT_EQ(calendar.dateComponents(Date::now(), calendar.date({2027, 4, 19, 11, 29, 5})),
              (DateComponents{1, 1, 3, 1, 59, 5}));
    EXPECT_EQ(calendar.dateByAdding(month, 1, calendar.date({2028, 1, 31})), calendar.date({2028, 2, 29}));
}

TEST_F(Dates, TheNextTimeOfDayAllowsForClockChanges) {
    const Calendar berlin{.timeZone = {"Europe/Berlin"}};
    // Both columns are in UTC, while the hour looked for is 02:00 in Berlin, one hour ahead in
    // winter and two in summer. On 25 October that hour comes at 00:00 and again at 01:00 UTC; a
    // search from 00:30 passes over the second and answers with the next day.
    const std::pair<DateComponents, DateComponents> cases[] = {
        {{2026, 1, 10, 0, 59}, {2026, 1, 10, 1}},   {{2026, 1, 10, 1}, {2026, 1, 11, 1}}, // Strictly after.
        {{2026, 3, 28, 12}, {2026, 3, 29, 1}},                                            // Skipped, so 03:00.
        {{2026, 10, 24, 12}, {2026, 10, 25, 0}},                                          // The first of two.
        {{2026, 10, 25, 0, 30}, {2026, 10, 26, 1}},                                       // Never the second.
    };
    for (const auto& [after, expected] : cases)
        EXPECT_EQ(berlin.nextDate(utc(after), {.hour = 2}), utc(expected)) << *after.month << '/' << *after.day;
    // April has no 31st and is skipped, whereas dateByAdding shortens the day to fit the month.
    EXPECT_EQ(Calendar::current().nextDate(utc({2026, 4, 1}), {.day = 31}), utc({2026, 5, 31}));
    EXPECT_EQ(Calendar::current().nextDate(Date::now(), {.day = 32}), std::nullopt);
}

TEST_F(Dates, AreWrittenAndReadInTheLocale) {
    EXPECT_EQ(NSDateFormatter{Style::medium}.string(Date::now()), "Mar 16, 2026");
    EXPECT_EQ(NSDateFormatter{.dateFormatTemplate = "yMMMM"}.string(Date::now()), "March 2026");
    // The symbols start with Sunday at index 0, but the weekday component counts from 1, so there
    // a 2 means Monday.
    EXPECT_EQ(NSDateFormatter().weekdaySymbols().at(2), "Tuesday");

    const NSDateFormatter relative{.dateStyle = Style::short_, .doesRelativeDateFormatting = true};
    EXPECT_EQ(relative.string(Date::now()), "Today");
    // Ten hours back is 23:30 the evening before: the calendar day decides, not whether 24 hours
    // have gone by.
    EXPECT_EQ(relative.string(Date::now() - 10 * oneHour), "Yesterday");
    EXPECT_EQ(relative.string(Date::now() - 2 * oneDay), "3/14/26");
    EXPECT_NE(relative.string({NAN}), "");
    EXPECT_NE(relative.string({1e300}), "");

    const NSDateFormatter time{.timeStyle = Style::short_};
    EXPECT_EQ(time.date("2:05 PM"), Date{14 * oneHour + 300});
    EXPECT_EQ(time.date(time.string({oneHour})), Date{oneHour});
    EXPECT_EQ(NSDateFormatter{Style::short_}.date("2/30/26"), std::nullopt);

    const auto german = Locale::replaceCurrent({"de_DE"});
    EXPECT_EQ((NSDateFormatter{Style::short_, Style::short_, true}.string(Date::now())), "Heute, 09:30");
}

TEST_F(Dates, DistancesUseTheLargestUnit) {
    const std::pair<TimeInterval, std::string_view> cases[] = {
        {-0.2, "0 seconds ago"}, {-150, "2 minutes ago"},       {3 * oneHour, "in 3 hours"},
        {-oneDay, "1 day ago"},  {-15 * oneDay, "2 weeks ago"}, {400 * oneDay, "in 1 year"},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_EQ(NSRelativeDateTimeFormatter().localizedString(Date::now() + offset, Date::now()), expected);
}

TEST_F(Dates, LengthsKeepToTheAllowedUnits) {
    using Formatter = NSDateComponentsFormatter;
    const Formatter clock{{hour, minute}, Formatter::UnitsStyle::positional, Formatter::ZeroFormattingBehavior::pad};
    EXPECT_EQ(clock.string(2700), "00:45");
    // The time is 24 hours, 0 minutes and 59 seconds. With no day unit allowed the hours run past
    // 23, and the seconds are dropped.
    EXPECT_EQ(clock.string(oneDay + 59), "24:00");
    EXPECT_EQ(clock.string(NAN), std::nullopt);

    const Formatter brief{{day, hour}, Formatter::UnitsStyle::abbreviated};
    EXPECT_EQ(brief.string({.day = 2, .hour = 5, .minute = 59}), "2d 5h");
    EXPECT_EQ(brief.string({.day = 2, .hour = 0}), "2d");
    EXPECT_EQ(brief.string({.hour = -3}), "-3h");
    // Units that are zero are left out, as in "2d" above, but when nothing else remains the
    // smallest one stays.
    EXPECT_EQ(brief.string(10), "0h");
}

} // namespace
} // namespace orvane

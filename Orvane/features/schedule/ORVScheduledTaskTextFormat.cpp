/*
 * Turns a schedule and its next run into short texts for display. `frequency` reads everything it
 * needs from the start type and the start time, which carries the weekday or the day of the month
 * as well as the hour. `nextRuntime` splits the time left into calendar units and words it by the
 * largest that counts.
 */
#include "Orvane/features/schedule/ORVScheduledTaskTextFormat.h"

#include "Orvane/features/schedule/ScheduleTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/Halvex/schedule/DayInMonthOptions.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/dates/NSDateComponentsFormatter.h"
#include "platform/core/dates/NSDateFormatter.h"
#include "platform/core/text/StringFormat.h"

#include <bit>

namespace orvane {

std::string ORVScheduledTaskTextFormat::frequency(const BRAPITaskScheduleProtocol& schedule) {
    const Calendar calendar = Calendar::gregorian();
    const NSDateFormatter timeFormatter{.timeStyle = NSDateFormatter::Style::short_};
    // These are lambdas so that only the cases that show a time format one.
    const auto time = [&] { return timeFormatter.string(schedule.startTime()); };
    const auto daily = [&] { return formatted(ScheduleTexts::scheduleDaily(), time()); };

    switch (schedule.startType()) {
    case BRAPITaskStartTypes::once: {
        const NSDateFormatter dateFormatter{.dateStyle = NSDateFormatter::Style::medium};
        return formatted(ScheduleTexts::scheduleOnce(), dateFormatter.string(schedule.startTime()), time());
    }
    case BRAPITaskStartTypes::daily: return daily();
    case BRAPITaskStartTypes::weekly: {
        // Gregorian weekdays count from Sunday as 1 and the symbols from 0, so Tuesday, 3, is
        // element 2.
        const int weekday = calendar.component(Calendar::Component::weekday, schedule.startTime());
        return formatted(ScheduleTexts::scheduleWeekly(), timeFormatter.weekdaySymbols().at(weekday - 1), time());
    }
    case BRAPITaskStartTypes::selectedDays:
        // Each chosen day is one set bit. Seven bits read as daily, while six give an empty text.
        // The cast is there because `std::popcount` takes unsigned types only.
        return std::popcount(static_cast<unsigned>(schedule.selectedDays().rawValue())) == 7 ? daily() : "";
    case BRAPITaskStartTypes::monthly: {
        const int day = calendar.component(Calendar::Component::day, schedule.startTime());
        return formatted(ScheduleTexts::scheduleMonthly(), DayInMonthOptions(day).name(), time());
    }
    case BRAPITaskStartTypes::never: return "";
    }
    fatalError("Unknown start type " + std::to_string(static_cast<int>(schedule.startType())));
}

std::string ORVScheduledTaskTextFormat::nextRuntime(std::optional<Date> date) {
    if (!date)
        return SharedTexts::NotScheduled();
    // An overdue run is about to start, so it counts from now.
    const Date now = Date::now();
    const DateComponents until = Calendar::gregorian().dateComponents(now, std::max(*date, now));
    // Each unit is what remains after the larger ones, so the tests must run from large to small.
    // Thirteen months are one year and one month: without the test for years they would read as
    // one month.
    const int years = until.year.value_or(0), months = until.month.value_or(0), days = until.day.value_or(0),
              hours = until.hour.value_or(0);
    if (years >= 1 || months >= 2)
        return ScheduleTexts::nextRunMoreThanOneMonth();
    if (months == 1)
        return ScheduleTexts::nextRunInOneMonth();
    if (days >= 7)
        return formatted(ScheduleTexts::nextRunInWeeks(), days / 7);

    using Component = Calendar::Component;
    // At most two units are shown: 2 days and 5 hours keep both, 3 hours and 20 minutes keep both,
    // and 45 minutes stand alone.
    const NSDateComponentsFormatter formatter{
        .allowedUnits = days >= 1    ? OptionSet{Component::day, Component::hour}
                        : hours >= 1 ? OptionSet{Component::hour, Component::minute}
                                     : OptionSet{Component::minute},
        .unitsStyle = NSDateComponentsFormatter::UnitsStyle::abbreviated,
    };
    const auto text = formatter.string(until);
    // The formatter may give no text, and the result is then empty.
    return text ? formatted(ScheduleTexts::nextRunRelative(), *text) : "";
}

} // namespace orvane

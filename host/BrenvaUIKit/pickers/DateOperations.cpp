/*
 * Moves dates by taking the day from one date and the time of day from another. The two move
 * functions describe the wanted day, moveToFirstDay searches for it, and combine then puts the
 * original time back.
 */
#include "host/BrenvaUIKit/pickers/DateOperations.h"

#include "platform/core/dates/Calendar.h"

namespace orvane {
namespace {

Date moveToFirstDay(Date date, const DateComponents& matching) {
    const Calendar calendar = Calendar::current();
    // Starting just before the day begins keeps that day's own noon ahead of the search. Noon only
    // picks out the day: from 20 March at 09:30, day 5 finds 5 April at 12:00, and combine makes
    // it 09:30.
    const auto day = calendar.nextDate(calendar.startOfDay(date) - 1, matching);
    return day ? combine(*day, date) : date;
}

} // namespace

Date combine(Date date, Date withTime) {
    const Calendar calendar = Calendar::current();
    const DateComponents day = calendar.dateComponents(date), time = calendar.dateComponents(withTime);
    return calendar.date({day.year, day.month, day.day, time.hour, time.minute, time.second});
}

Date moveToWeekday(Date date, BRXWeekdays weekday) {
    return moveToFirstDay(date, {.hour = 12, .weekday = static_cast<int>(weekday)});
}

Date moveToDay(Date date, int day) {
    return moveToFirstDay(date, {.day = day, .hour = 12});
}

} // namespace orvane

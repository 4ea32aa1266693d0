#pragma once

#include "platform/core/dates/Date.h"
#include "platform/core/dates/DateComponents.h"
#include "platform/core/dates/TimeZone.h"
#include "platform/core/text/Locale.h"

namespace orvane {

/// Turns moments into years, months, days and times of day, and back.
///
/// Where the clocks change, a time of day that is skipped means the next one that exists, and one that comes twice
/// means the first.
struct Calendar {
    enum class Component {
        year = 1 << 2,
        month = 1 << 3,
        day = 1 << 4,
        hour = 1 << 5,
        minute = 1 << 6,
        second = 1 << 7,
        weekday = 1 << 9,
    };

    Locale locale = Locale::current();
    TimeZone timeZone = TimeZone::current();
    /// Otherwise it is the calendar that the locale uses.
    bool isGregorian = false;

    static Calendar current() { return {}; }
    static Calendar gregorian() { return {.isGregorian = true}; }

    /// The weekday with which a week starts.
    int firstWeekday() const;

    int component(Component component, Date date) const;
    /// All of them.
    DateComponents dateComponents(Date date) const;
    /// The whole years between the two, then the months that remain, and so on to seconds. Negative when `to` is
    /// the earlier.
    DateComponents dateComponents(Date from, Date to) const;
    bool isSameDay(Date first, Date second) const;

    /// What is absent takes its lowest value, and what is too large carries over. The weekday is ignored.
    Date date(const DateComponents& components) const;
    /// A day that the month reached lacks becomes its last.
    Date dateByAdding(Component component, int value, Date date) const;
    Date startOfDay(Date date) const;
    /// The first moment after `after` at the time of day in `matching`, and on its day and weekday where given.
    /// None if there is no such day within a year.
    std::optional<Date> nextDate(Date after, const DateComponents& matching) const;
};

} // namespace orvane

/*
 * Converts between moments and calendar fields by asking freshly built ICU calendars. The `toICU`
 * overload for calendars builds one with the locale, time zone and moment set, and the methods
 * then read, set, add or compare fields on it. The `spanFields` table ties each component to its
 * member and its ICU field, so reading, differencing and building share one mapping. Nothing is
 * kept between calls.
 */
#include "platform/core/dates/Calendar.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/private/ICU.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

struct Field {
    Calendar::Component component{};
    std::optional<int> DateComponents::*member{};
    UCalendarDateFields icuField{};
    /// What to add to ICU's number, which counts months from 0.
    int offset = 0;
};

/// From the largest to the smallest.
constexpr Field spanFields[] = {
    {Calendar::Component::year, &DateComponents::year, UCAL_YEAR},
    {Calendar::Component::month, &DateComponents::month, UCAL_MONTH, 1},
    {Calendar::Component::day, &DateComponents::day, UCAL_DATE},
    {Calendar::Component::hour, &DateComponents::hour, UCAL_HOUR_OF_DAY},
    {Calendar::Component::minute, &DateComponents::minute, UCAL_MINUTE},
    {Calendar::Component::second, &DateComponents::second, UCAL_SECOND},
};
constexpr Field weekdayField{Calendar::Component::weekday, &DateComponents::weekday, UCAL_DAY_OF_WEEK};

// Weekday is the one component outside `spanFields`, so a search that finds nothing means weekday.
const Field& fieldOf(Calendar::Component component) {
    const auto* field = std::ranges::find(spanFields, component, &Field::component);
    return field == std::end(spanFields) ? weekdayField : *field;
}

int read(const icu::Calendar& calendar, const Field& field) {
    UErrorCode status = U_ZERO_ERROR;
    return calendar.get(field.icuField, status) + field.offset;
}

Date dateOf(const icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    return {calendar.getTime(status) / 1000};
}

Date atTimeOfDay(const Calendar& calendar, Date day, const DateComponents& time) {
    const auto fields = toICU(calendar, day);
    fields->set(UCAL_HOUR_OF_DAY, time.hour.value_or(0));
    fields->set(UCAL_MINUTE, time.minute.value_or(0));
    fields->set(UCAL_SECOND, time.second.value_or(0));
    // `isSameDay` compares two of these results for equality, and a leftover fraction of a second
    // would make two moments of one day differ.
    fields->set(UCAL_MILLISECOND, 0);
    return dateOf(*fields);
}

} // namespace

UDate toICU(Date date) {
    // Clamps to about 95,000 years either side of 1970 and turns NaN into the epoch, so ICU is
    // handed a finite number of whole milliseconds: 1.2346 seconds become 1235.
    constexpr TimeInterval limit = 3e12;
    const TimeInterval seconds = date.timeIntervalSince1970;
    return std::isnan(seconds) ? 0 : std::round(std::clamp(seconds, -limit, limit) * 1000);
}

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar, Date date) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = toICU(calendar.locale);
    if (calendar.isGregorian)
        locale.setKeywordValue("calendar", "gregorian", status);
    // `createInstance` takes ownership of the time zone, so nothing here deletes it.
    std::unique_ptr<icu::Calendar> converted(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone(toICU(calendar.timeZone.identifier)), locale, status));
    if (!converted)
        fatalError("ICU has no calendar data");
    // When the clocks jump from 02:00 to 03:00, a set time of 02:30 becomes 03:00.
    converted->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    converted->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    converted->setTime(toICU(date), status);
    return converted;
}

int Calendar::firstWeekday() const {
    UErrorCode status = U_ZERO_ERROR;
    return toICU(*this)->getFirstDayOfWeek(status);
}

int Calendar::component(Component component, Date date) const {
    return read(*toICU(*this, date), fieldOf(component));
}

DateComponents Calendar::dateComponents(Date date) const {
    const auto fields = toICU(*this, date);
    DateComponents components{.weekday = read(*fields, weekdayField)};
    for (const Field& field : spanFields)
        components.*field.member = read(*fields, field);
    return components;
}

DateComponents Calendar::dateComponents(Date from, Date to) const {
    const auto cursor = toICU(*this, from);
    DateComponents components;
    UErrorCode status = U_ZERO_ERROR;
    // `fieldDifference` moves the cursor towards `to` by the whole units it returns, so the next
    // unit measures only what is left; the order must therefore run from year to second. From 15
    // January 2023 to 20 March 2024 this gives 1 year, 2 months and 5 days.
    for (const Field& field : spanFields)
        components.*field.member = cursor->fieldDifference(toICU(to), field.icuField, status);
    return components;
}

bool Calendar::isSameDay(Date first, Date second) const {
    return startOfDay(first) == startOfDay(second);
}

Date Calendar::date(const DateComponents& components) const {
    const auto fields = toICU(*this);
    fields->clear();
    for (const Field& field : spanFields) {
        // Absent fields stay cleared. Month 3 is set as ICU's 2, and month 14 runs on into
        // February of the next year.
        if (const auto value = components.*field.member)
            fields->set(field.icuField, *value - field.offset);
    }
    return dateOf(*fields);
}

Date Calendar::dateByAdding(Component component, int value, Date date) const {
    const auto fields = toICU(*this, date);
    UErrorCode status = U_ZERO_ERROR;
    fields->add(fieldOf(component).icuField, value, status);
    return dateOf(*fields);
}

Date Calendar::startOfDay(Date date) const {
    return atTimeOfDay(*this, date, {});
}

std::optional<Date> Calendar::nextDate(Date after, const DateComponents& matching) const {
    constexpr int daysInLongestYear = 366;
    // Stepping from noon keeps each step on the intended day, since midnight itself may be skipped
    // or repeated when the clocks change.
    const Date noon = atTimeOfDay(*this, after, {.hour = 12});
    for (int days = 0; days <= daysInLongestYear; ++days) {
        const Date day = dateByAdding(Component::day, days, noon);
        const DateComponents actual = dateComponents(day);
        if ((matching.day && matching.day != actual.day) || (matching.weekday && matching.weekday != actual.weekday))
            continue;
        // At 10:00 with a wanted hour of 9, today's candidate is past, so the loop goes on to
        // tomorrow's 09:00.
        if (const Date candidate = atTimeOfDay(*this, day, matching); candidate > after)
            return candidate;
    }
    return std::nullopt;
}

} // namespace orvane

/*
 * Words the gap between two dates by its largest non-zero unit, taken from the signed calendar
 * difference between them.
 */
#include "platform/core/dates/NSRelativeDateTimeFormatter.h"

#include "platform/core/private/ICU.h"

#include <unicode/reldatefmt.h>

#include <algorithm>

namespace orvane {

std::string NSRelativeDateTimeFormatter::localizedString(Date date, Date relativeTo) const {
    const DateComponents span = calendar.dateComponents(relativeTo, date);
    // Weeks come from whole sevens of days: 10 days read as 1 week, while 6 days give 0 weeks and
    // fall through to days.
    const std::pair<int, URelativeDateTimeUnit> amounts[] = {
        {*span.year, UDAT_REL_UNIT_YEAR},     {*span.month, UDAT_REL_UNIT_MONTH}, {*span.day / 7, UDAT_REL_UNIT_WEEK},
        {*span.day, UDAT_REL_UNIT_DAY},       {*span.hour, UDAT_REL_UNIT_HOUR},   {*span.minute, UDAT_REL_UNIT_MINUTE},
        {*span.second, UDAT_REL_UNIT_SECOND},
    };
    // The search leaves out the last entry and so returns it when nothing else matches, which
    // makes seconds the answer for equal dates.
    const auto [amount, unit] =
        *std::find_if(std::begin(amounts), std::end(amounts) - 1, [](const auto& each) { return each.first != 0; });

    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(toICU(calendar.locale), status);
    icu::UnicodeString text;
    // The sign of a zero chooses between "0 seconds ago" and "in 0 seconds".
    const double offset = amount == 0 && date < relativeTo ? -0.0 : amount;
    return U_SUCCESS(status) ? fromICU(formatter.formatNumeric(offset, unit, text, status)) : "";
}

} // namespace orvane

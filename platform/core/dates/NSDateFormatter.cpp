/*
 * Writes and parses dates through an ICU format that is built anew on each call from the
 * formatter's settings. `makeFormat` is the common source: `string` formats with it, `dateFormat`
 * reads its pattern, and `date` parses with that pattern after its spaces are made plain. Relative
 * wording is tried first when wanted and gives way to the ordinary format for days it has no word
 * for.
 */
#include "platform/core/dates/NSDateFormatter.h"

#include "platform/core/private/ICU.h"
#include "platform/core/text/Strings.h"

#include <unicode/dtfmtsym.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

namespace orvane {
namespace {

icu::DateFormat::EStyle icuStyle(NSDateFormatter::Style style) {
    using icu::DateFormat;
    // Indexed by the enumerator's value, so the order must match that of `Style`.
    constexpr DateFormat::EStyle styles[] = {DateFormat::kNone, DateFormat::kShort, DateFormat::kMedium,
                                             DateFormat::kLong, DateFormat::kFull};
    return styles[static_cast<int>(style)];
}

/// Null when there is nothing to show.
std::unique_ptr<icu::DateFormat> makeFormat(const NSDateFormatter& formatter) {
    using Style = NSDateFormatter::Style;
    const icu::Locale locale = toICU(formatter.calendar.locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format;
    if (!formatter.dateFormatTemplate.empty())
        format.reset(icu::DateFormat::createInstanceForSkeleton(toICU(formatter.dateFormatTemplate), locale, status));
    else if (formatter.dateStyle != Style::none || formatter.timeStyle != Style::none)
        format.reset(icu::DateFormat::createDateTimeInstance(icuStyle(formatter.dateStyle),
                                                             icuStyle(formatter.timeStyle), locale));
    // The format takes ownership of the calendar, hence `release`. The calendar brings the time
    // zone and the choice of Gregorian, which the locale alone would not.
    if (format)
        format->adoptCalendar(toICU(formatter.calendar).release());
    return format;
}

/// ICU's own relative styles would ask the system for today's date rather than our clock.
std::optional<std::string> relativeString(const NSDateFormatter& formatter, Date date) {
    const Calendar& calendar = formatter.calendar;
    for (const auto& [days, direction] :
         {std::pair(-1, UDAT_DIRECTION_LAST), {0, UDAT_DIRECTION_THIS}, {1, UDAT_DIRECTION_NEXT}}) {
        // Days are compared in the calendar's own time zone: at 00:10, a moment 20 minutes earlier
        // is already "Yesterday".
        if (!calendar.isSameDay(date, calendar.dateByAdding(Calendar::Component::day, days, Date::now())))
            continue;
        UErrorCode status = U_ZERO_ERROR;
        const icu::RelativeDateTimeFormatter names(toICU(calendar.locale), nullptr, UDAT_STYLE_LONG,
                                                   UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
        if (U_FAILURE(status))
            break;
        icu::UnicodeString day;
        names.format(direction, UDAT_ABSOLUTE_DAY, day, status);
        // This formatter has no date style and no relative wording, so the call cannot come back
        // here. Its text is empty when no time style is set, and the day then stands alone.
        const std::string time = NSDateFormatter{.timeStyle = formatter.timeStyle, .calendar = calendar}.string(date);
        icu::UnicodeString both;
        return fromICU(time.empty() ? day : names.combineDateAndTime(day, toICU(time), both, status));
    }
    return std::nullopt;
}

/// Nobody types the no-break spaces that patterns have.
icu::UnicodeString withPlainSpaces(std::string_view text) {
    // `date` applies this to the pattern and to the text alike, so either kind of space matches.
    return toICU(text).findAndReplace(u'\u202f', u' ').findAndReplace(u'\u00a0', u' ');
}

std::vector<std::string> weekdayNames(const Locale& locale, icu::DateFormatSymbols::DtWidthType width) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(toICU(locale), status);
    std::int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, width);
    std::vector<std::string> result;
    // ICU's array leaves index 0 unused and has Sunday at 1.
    for (int weekday = UCAL_SUNDAY; weekday < count; ++weekday)
        result.push_back(fromICU(names[weekday]));
    return result;
}

} // namespace

std::string NSDateFormatter::string(Date date) const {
    if (doesRelativeDateFormatting && dateStyle != Style::none) {
        if (const auto text = relativeString(*this, date))
            return *text;
    }
    const auto format = makeFormat(*this);
    icu::UnicodeString text;
    return format ? fromICU(format->format(toICU(date), text)) : "";
}

std::optional<Date> NSDateFormatter::date(std::string_view text) const {
    const auto made = makeFormat(*this);
    // The pattern can be read and replaced only on a `SimpleDateFormat`.
    auto* format = dynamic_cast<icu::SimpleDateFormat*>(made.get());
    if (!format)
        return std::nullopt;
    // Strict fields make 30 February fail instead of rolling over into March.
    format->setCalendarLenient(false);
    format->applyPattern(withPlainSpaces(dateFormat()));
    const icu::UnicodeString units = withPlainSpaces(trimmed(text));
    icu::ParsePosition position;
    const UDate milliseconds = format->parse(units, position);
    // A failed parse leaves the index at 0, and one that stops early leaves it short of the end,
    // as with "3/4/24 x".
    if (position.getIndex() == 0 || position.getIndex() != units.length())
        return std::nullopt;
    return Date{milliseconds / 1000};
}

std::string NSDateFormatter::dateFormat() const {
    const auto format = makeFormat(*this);
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    icu::UnicodeString pattern;
    return simple ? fromICU(simple->toPattern(pattern)) : "";
}

std::vector<std::string> NSDateFormatter::weekdaySymbols() const {
    return weekdayNames(calendar.locale, icu::DateFormatSymbols::WIDE);
}

std::vector<std::string> NSDateFormatter::shortWeekdaySymbols() const {
    return weekdayNames(calendar.locale, icu::DateFormatSymbols::ABBREVIATED);
}

} // namespace orvane

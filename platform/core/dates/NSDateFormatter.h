#pragma once

#include "platform/core/dates/Calendar.h"

namespace orvane {

/// Writes and reads dates as the calendar's locale does: `NSDateFormatter{.timeStyle = Style::short_}.string(date)`.
///
/// The texts are the locale's own, so English has a narrow no-break space (U+202F) before "AM" and "PM".
struct NSDateFormatter {
    enum class Style { none, short_, medium, long_, full };

    Style dateStyle = Style::none;
    Style timeStyle = Style::none;
    /// Writes "Yesterday", "Today" and "Tomorrow" in place of those dates.
    bool doesRelativeDateFormatting = false;
    /// The fields to show, such as "yMMMM", which the locale then arranges. Replaces the styles unless empty.
    std::string dateFormatTemplate;
    Calendar calendar;

    std::string string(Date date) const;
    /// None unless the whole text is a date that exists. Fields that the format lacks are those of 1 January 1970.
    std::optional<Date> date(std::string_view text) const;

    /// The Unicode date pattern in use, such as "M/d/yy".
    std::string dateFormat() const;
    /// Sunday first.
    std::vector<std::string> weekdaySymbols() const;
    std::vector<std::string> shortWeekdaySymbols() const;
};

} // namespace orvane

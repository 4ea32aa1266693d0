/*
 * Reads calendar components and turns dates into text. `description` works out the fields in
 * universal time itself, while the `dateFormatters` functions leave the wording to
 * `NSDateFormatter`.
 */
#include "host/Halvex/utilities/Dates.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace orvane {

int component(Date date, Calendar::Component component) {
    return Calendar::current().component(component, date);
}

std::string description(Date date) {
    using namespace std::chrono;
    // Rounds down and not towards zero, so that half a second before 1970 becomes -1 and reads
    // 23:59:59 on 1969-12-31.
    const sys_seconds seconds{std::chrono::seconds(static_cast<long long>(std::floor(date.timeIntervalSince1970)))};
    // Rounding down here keeps the time of day from going negative: second -1 falls on day -1,
    // with 86399 seconds left over.
    const auto day = floor<days>(seconds);
    const year_month_day ymd{day};
    const hh_mm_ss time{seconds - day};
    // A date with a four-digit year takes 25 characters and the terminator.
    char text[80];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): GCC 12 has no std::format
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld +0000", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

std::string dateFormatters::string(Date date, NSDateFormatter::Style dateStyle, NSDateFormatter::Style timeStyle,
                                   bool relative) {
    return NSDateFormatter{dateStyle, timeStyle, relative}.string(date);
}

std::string dateFormatters::lastUpdateTime(Date date) {
    return string(date, NSDateFormatter::Style::medium, NSDateFormatter::Style::short_, true);
}

} // namespace orvane

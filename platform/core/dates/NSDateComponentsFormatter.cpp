/*
 * Splits a length into the allowed units and writes them either as digits with colons or through
 * ICU's narrow unit wording. Both public methods meet in the one taking seconds, which walks
 * `units` from day to second and passes the remainder on at each step. The helpers only lay out
 * the amounts it has gathered.
 */
#include "platform/core/dates/NSDateComponentsFormatter.h"

#include "platform/core/private/ICU.h"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>

namespace orvane {
namespace {

struct Unit {
    Calendar::Component component;
    std::optional<int> DateComponents::*member;
    std::int64_t seconds;
    icu::MeasureUnit (*measureUnit)();
};

constexpr Unit units[] = {
    {Calendar::Component::day, &DateComponents::day, 86400, icu::MeasureUnit::getDay},
    {Calendar::Component::hour, &DateComponents::hour, 3600, icu::MeasureUnit::getHour},
    {Calendar::Component::minute, &DateComponents::minute, 60, icu::MeasureUnit::getMinute},
    {Calendar::Component::second, &DateComponents::second, 1, icu::MeasureUnit::getSecond},
};

struct Amount {
    std::int64_t value;
    const Unit* unit;
};

std::string positionalText(const std::vector<Amount>& amounts, bool padsFirst) {
    std::string text;
    // Taken by reference, since the first amount is recognised by its address.
    for (const Amount& amount : amounts) {
        const bool isFirst = &amount == &amounts.front();
        const std::string digits = std::to_string(amount.value);
        text += isFirst ? "" : ":";
        text += digits.size() < 2 && (padsFirst || !isFirst) ? "0" + digits : digits;
    }
    return text;
}

std::optional<std::string> abbreviatedText(const std::vector<Amount>& amounts, const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    measures.reserve(amounts.size());
    // `Measure` takes ownership of the unit it is given, hence the clone of the temporary.
    for (const Amount& amount : amounts)
        measures.emplace_back(icu::Formattable(amount.value), amount.unit->measureUnit().clone(), status);
    const icu::MeasureFormat format(toICU(locale), UMEASFMT_WIDTH_NARROW, status);
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(measures.data(), static_cast<std::int32_t>(measures.size()), text, position, status);
    return U_SUCCESS(status) ? std::optional(fromICU(text)) : std::nullopt;
}

} // namespace

std::optional<std::string> NSDateComponentsFormatter::string(TimeInterval length) const {
    constexpr TimeInterval longest = 1e15;
    // Written as a negation so that NaN, for which `<` is false, is turned away too.
    if (!(std::abs(length) < longest))
        return std::nullopt;

    const bool pads = zeroFormattingBehavior == ZeroFormattingBehavior::pad;
    const bool isPositional = unitsStyle == UnitsStyle::positional;
    auto remaining = static_cast<std::int64_t>(std::abs(length));
    std::vector<Amount> amounts;
    const Unit* smallest = nullptr;
    for (const Unit& unit : units) {
        if (!allowedUnits.contains(unit.component))
            continue;
        smallest = &unit;
        // 3725 seconds give 1, 2 and 5, shown as "1:02:05"; with only minutes and seconds allowed,
        // all 3725 reach the minutes and give "62:05". Once a positional amount exists, later
        // zeros stay, so 3600 gives "1:00:00".
        if (remaining >= unit.seconds || pads || (isPositional && !amounts.empty()))
            amounts.push_back({remaining / unit.seconds, &unit});
        remaining %= unit.seconds;
    }
    if (!smallest)
        return std::nullopt;
    if (amounts.empty())
        amounts.push_back({0, smallest});
    // A length that is cut down to nothing gets no minus: with seconds as the smallest unit, -0.5
    // is shown as "0".
    const bool isNegative = length <= -static_cast<double>(smallest->seconds);
    if (isPositional)
        return (isNegative ? "-" : "") + positionalText(amounts, pads);
    if (isNegative)
        amounts.front().value *= -1;
    return abbreviatedText(amounts, locale);
}

std::optional<std::string> NSDateComponentsFormatter::string(const DateComponents& components) const {
    std::int64_t length = 0;
    // The product is formed in 64 bits: 30000 days are 2,592,000,000 seconds, beyond a 32-bit int.
    // Years, months and the weekday play no part.
    for (const Unit& unit : units)
        length += (components.*unit.member).value_or(0) * unit.seconds;
    return string(static_cast<TimeInterval>(length));
}

} // namespace orvane

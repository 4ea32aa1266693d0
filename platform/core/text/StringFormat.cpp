/*
 * Fills printf-like formats with arguments that are already text, and writes numbers in the
 * current locale. A plural format travels as an ordinary string, a mark followed by JSON, so
 * `pluralFormat` can build it and `formattedWithArguments` can later take it apart. There the
 * first argument with a count picks the wording, which is then filled like any other format.
 */
#include "platform/core/text/StringFormat.h"

#include "platform/core/JSON.h"
#include "platform/core/private/ICU.h"

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/rbnf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace orvane {
namespace {

/// A plural format is this mark and a JSON object of the language and the wordings.
constexpr std::string_view pluralMark = "%#";
constexpr const char* languageKey = "language";

struct Placeholder {
    /// What follows the percent sign, in bytes.
    std::size_t length;
    /// Counted from 1.
    std::optional<std::size_t> position;
};

/// Reads what follows a percent sign.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    // For "2$@" the result is length 3 and position 2; for "ld" it is length 2 and no position.
    // Digits without a "$" are not skipped, so "5d" is no placeholder.
    Placeholder placeholder{0};
    std::size_t position = 0;
    const auto [digitsEnd, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    if (const std::size_t digits = digitsEnd - text.data(); error == std::errc() && text.substr(digits, 1) == "$")
        placeholder = {digits + 1, position};
    const std::size_t conversion = text.find_first_not_of("hlqz", placeholder.length);
    if (conversion == std::string_view::npos ||
        std::string_view("@dius").find(text[conversion]) == std::string_view::npos)
        return std::nullopt;
    placeholder.length = conversion + 1;
    return placeholder;
}

std::string fill(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t nextPosition = 1;
    // The format is consumed from the front and inserted text is never scanned, so a percent sign
    // in an argument stays as it is.
    for (std::size_t sign = 0; (sign = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, sign);
        format.remove_prefix(sign + 1);
        if (const auto placeholder = readPlaceholder(format)) {
            // A numbered placeholder doesn't advance the count: "%2$@ of %d" with "a" and "b"
            // gives "b of a".
            const std::size_t position = placeholder->position ? *placeholder->position : nextPosition++;
            // A placeholder without a matching argument, position 0 included, leaves nothing in
            // the result.
            if (position >= 1 && position <= arguments.size())
                result += arguments[position - 1].text;
            format.remove_prefix(placeholder->length);
        } else {
            result += '%';
            // "%%" gives one percent sign. A lone one, as in "5% off", is kept, and the text after
            // it is read on as usual.
            format.remove_prefix(format.starts_with('%') ? 1 : 0);
        }
    }
    return result += format;
}

std::string pluralCategory(const std::string& language, double count) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(toICU(Locale{language}), status));
    // The sign is dropped, so that -1 takes the same wording as 1.
    return rules ? fromICU(rules->select(std::abs(count))) : "other";
}

std::string chooseWording(const JSON& plural, std::optional<double> count) {
    std::optional<std::string> wording;
    // An exact zero takes the "zero" wording even in a language such as English, whose rules put 0
    // under "other". Without that wording the language's category decides, then "other", and at
    // last the result is empty.
    if (count == 0.0)
        wording = plural["zero"].string();
    if (count && !wording)
        wording = plural[pluralCategory(plural[languageKey].string().value_or(""), *count)].string();
    return wording ? *wording : plural["other"].string().value_or("");
}

} // namespace

std::string formattedWithArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    // A format that has the mark but doesn't parse as JSON is filled as plain text.
    const auto plural = format.starts_with(pluralMark) ? JSON::parse(format.substr(pluralMark.size())) : std::nullopt;
    if (!plural)
        return fill(format, arguments);
    const auto integer = std::ranges::find_if(arguments, [](const auto& each) { return each.count.has_value(); });
    return fill(chooseWording(*plural, integer == arguments.end() ? std::nullopt : integer->count), arguments);
}

std::string pluralFormat(const std::string& language, const std::map<std::string, std::string>& wordings) {
    JSON::Members members{{languageKey, JSON(language)}};
    for (const auto& [category, wording] : wordings)
        members.emplace(category, JSON(wording));
    return std::string(pluralMark) + JSON(std::move(members)).text();
}

std::string localizedOrdinal(int number) {
    UErrorCode status = U_ZERO_ERROR;
    // In "en_US", 2 gives "2nd". If ICU fails, the bare digits are returned.
    const icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, toICU(Locale::current()), status);
    icu::UnicodeString text;
    return U_SUCCESS(status) ? fromICU(format.format(number, text)) : std::to_string(number);
}

std::string localizedDecimal(std::int64_t number) {
    UErrorCode status = U_ZERO_ERROR;
    // Grouped as the locale does it: 1234567 gives "1,234,567" in "en_US".
    const auto text =
        icu::number::NumberFormatter::withLocale(toICU(Locale::current())).formatInt(number, status).toString(status);
    return U_SUCCESS(status) ? fromICU(text) : std::to_string(number);
}

} // namespace orvane

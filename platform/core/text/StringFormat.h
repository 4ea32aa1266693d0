#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// A text or an integer to put into a format.
struct FormatArgument {
    FormatArgument(std::convertible_to<std::string_view> auto string) : text(std::move(string)) {}

    template <std::integral Integer>
    requires(sizeof(Integer) > 1) FormatArgument(Integer integer)
        : text(std::to_string(integer)), count(static_cast<double>(integer)) {}

    std::string text;
    /// Set for an integer.
    std::optional<double> count;
};

std::string formattedWithArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders "%@" and "%d" (or "%i", "%u", "%ld" and the like), in order or by position as in "%1$@".
/// "%%" is a percent sign. A plural format chooses its wording by the first integer.
///
/// A format may come from outside, so nothing in it is trusted: an argument shows as what it is, whichever placeholder
/// asks for it; a placeholder without an argument gives nothing; anything else after "%" stays as written.
template <class... Arguments>
std::string formatted(std::string_view format, const Arguments&... arguments) {
    return formattedWithArguments(format, {FormatArgument(arguments)...});
}

/// Packs a wording for each of a language's plural categories ("zero", "one", "two", "few", "many", "other") into one
/// format for `formatted`. "other" stands in for those left out, and "zero" serves a count of 0 in any language.
std::string pluralFormat(const std::string& language, const std::map<std::string, std::string>& wordings);

/// "1st", "2nd" and so on, in the current locale.
std::string localizedOrdinal(int number);
/// A whole number with the current locale's digits and grouping, as "50,000".
std::string localizedDecimal(std::int64_t number);

} // namespace orvane

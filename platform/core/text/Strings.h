#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Bytes that are not UTF-8 count as replacement characters, and "localized" means by the
// rules of the current locale.

namespace orvane {

std::string repairedUTF8(std::string_view text);
/// Normalisation form C.
std::string precomposed(std::string_view text);
/// Without the white space and line breaks at both ends.
std::string trimmed(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The characters as a reader sees them: a letter with its accents is one, and so is a flag.
std::vector<std::string> graphemes(std::string_view text);
/// How many there are, without making them: for a long text, much quicker.
std::size_t graphemeCount(std::string_view text);

std::string localizedUppercase(std::string_view text);
/// Each word with a capital first letter and the rest in lower case.
std::string localizedCapitalized(std::string_view text);

std::weak_ordering localizedCompare(std::string_view first, std::string_view second);
std::weak_ordering localizedCaseInsensitiveCompare(std::string_view first, std::string_view second);
/// The order of a file manager: case is ignored and digits compare as numbers.
std::weak_ordering localizedStandardCompare(std::string_view first, std::string_view second);
/// Ignores case and diacritics. No text contains the empty one.
bool localizedStandardContains(std::string_view text, std::string_view searched);

/// The text as a string literal in double quotes, for a log line: whatever it holds, it stays on that line and can't
/// pass for more of it. Quotes and backslashes get a backslash, control and invisible formatting characters (bidi
/// marks among them) are written `\u{202E}`, and a byte that is no UTF-8 `\x{FF}`.
std::string quotedLiteral(std::string_view text);

/// Standard Base64 with padding and without line breaks.
std::string base64Encoded(std::string_view bytes);

} // namespace orvane

#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// The piece of a URL that a text is meant for, which decides what may stand in it unescaped.
enum class URLCharacters { path, queryItem };

std::string addingPercentEncoding(std::string_view bytes, URLCharacters allowed);
/// A percent sign that starts no escape stays.
std::string removingPercentEncoding(std::string_view text);

} // namespace orvane

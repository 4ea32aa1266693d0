#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// The text for `key` in the user's language, or `value` where the string tables have none. Any thread.
std::string localizedText(std::string_view key, std::string_view value);

/// A row of a text namespace. Calling it looks the text up afresh: `SharedTexts::Ok()`.
struct LocalizedText {
    std::string_view key;
    /// In English.
    std::string_view value;

    std::string operator()() const { return localizedText(key, value); }
};

} // namespace orvane

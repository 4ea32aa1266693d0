#pragma once

#include <optional>

namespace orvane {

/// Numbered as the calendar numbers them.
enum class BRXWeekdays { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };

namespace weekdays {

constexpr std::optional<BRXWeekdays> fromRawValue(int rawValue) {
    return rawValue >= 1 && rawValue <= 7 ? std::optional(static_cast<BRXWeekdays>(rawValue)) : std::nullopt;
}

} // namespace weekdays
} // namespace orvane

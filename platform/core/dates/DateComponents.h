#pragma once

#include <optional>

namespace orvane {

/// A date or a span in the units of a calendar. Months, days and weekdays count from 1; weekday 1 is Sunday.
struct DateComponents {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<int> weekday;

    bool operator==(const DateComponents&) const = default;
};

} // namespace orvane

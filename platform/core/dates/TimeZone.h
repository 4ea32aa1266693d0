#pragma once

#include "platform/core/Subscription.h"

#include <string>

namespace orvane {

/// A zone of the time zone database. An unknown one behaves as UTC.
struct TimeZone {
    /// Such as "Europe/Lisbon".
    std::string identifier;

    static TimeZone current();
    /// Stands in for the system's zone for as long as the result is kept.
    static Subscription replaceCurrent(TimeZone zone);

    bool operator==(const TimeZone&) const = default;
};

} // namespace orvane

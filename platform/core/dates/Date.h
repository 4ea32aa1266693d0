/*
 * Wraps seconds since 1970 in a type that is shifted by plain seconds; subtracting two dates gives
 * seconds, positive when the left one is later.
 */
#pragma once

#include "platform/core/runloop/Clock.h"

#include <compare>

namespace orvane {

/// A moment, independent of any calendar or time zone.
struct Date {
    TimeInterval timeIntervalSince1970 = 0;

    static Date now() { return {Clock::timeIntervalSince1970()}; }

    Date operator+(TimeInterval seconds) const { return {timeIntervalSince1970 + seconds}; }
    Date operator-(TimeInterval seconds) const { return {timeIntervalSince1970 - seconds}; }
    TimeInterval operator-(Date earlier) const { return timeIntervalSince1970 - earlier.timeIntervalSince1970; }
    // Comparison follows floating-point rules, so a NaN date equals nothing, itself included.
    auto operator<=>(const Date&) const = default;
};

} // namespace orvane

#pragma once

#include "platform/core/OptionSet.h"
#include "platform/core/dates/Calendar.h"

namespace orvane {

/// Writes a length of time in days, hours, minutes and seconds.
///
/// A unit that is not allowed counts towards the next smaller one that is. What is smaller than all of them is dropped.
struct NSDateComponentsFormatter {
    enum class UnitsStyle {
        /// "3:20"
        positional,
        /// "3h 20m"
        abbreviated,
    };

    enum class ZeroFormattingBehavior {
        /// Leaves out units that are zero; in the positional style, only those in front.
        default_,
        /// Shows every unit; in the positional style, each with two digits.
        pad,
    };

    OptionSet<Calendar::Component> allowedUnits = {Calendar::Component::day, Calendar::Component::hour,
                                                   Calendar::Component::minute, Calendar::Component::second};
    UnitsStyle unitsStyle = UnitsStyle::positional;
    ZeroFormattingBehavior zeroFormattingBehavior = ZeroFormattingBehavior::default_;
    Locale locale = Locale::current();

    /// None when no unit is allowed or the length is no usable number.
    std::optional<std::string> string(TimeInterval length) const;
    /// Reads the days, hours, minutes and seconds.
    std::optional<std::string> string(const DateComponents& components) const;
};

} // namespace orvane

#pragma once

#include "platform/core/dates/Calendar.h"

namespace orvane {

/// Says how far one date is from another in the largest whole unit: "2 hours ago", "in 3 weeks".
struct NSRelativeDateTimeFormatter {
    Calendar calendar;

    std::string localizedString(Date date, Date relativeTo) const;
};

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/pickers/BRXWeekdays.h"
#include "platform/core/dates/Date.h"

namespace orvane {

// All in the current calendar and time zone.

/// The day of `date` at the time of day of `withTime`, to the second.
Date combine(Date date, Date withTime);
/// The same time on the first such weekday, counting from the day of `date` itself.
Date moveToWeekday(Date date, BRXWeekdays weekday);
/// The same time on the first such day of a month, counting from the day of `date` itself. Months that lack the day
/// are passed over, and a day that no month has leaves the date as it is.
Date moveToDay(Date date, int day);

} // namespace orvane

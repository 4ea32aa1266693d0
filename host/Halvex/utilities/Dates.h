#pragma once

#include "platform/core/dates/NSDateFormatter.h"

namespace orvane {

/// In the current calendar.
int component(Date date, Calendar::Component component);

namespace dateFormatters {

/// With `relative`, the days around now read "Yesterday", "Today" and "Tomorrow".
std::string string(Date date, NSDateFormatter::Style dateStyle, NSDateFormatter::Style timeStyle, bool relative);
/// The day, by name if it is a recent one, and the time.
std::string lastUpdateTime(Date date);

} // namespace dateFormatters

} // namespace orvane

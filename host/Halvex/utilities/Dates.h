#pragma once

#include "platform/core/dates/NSDateFormatter.h"

namespace orvane {

/// In the current calendar.
int component(Date date, Calendar::Component component);

/// For logs, the same in every locale: "2026-03-16 09:30:00 +0000", in whole seconds of universal time.
std::string description(Date date);

namespace dateFormatters {

/// With `relative`, the days around now read "Yesterday", "Today" and "Tomorrow".
std::string string(Date date, NSDateFormatter::Style dateStyle, NSDateFormatter::Style timeStyle, bool relative);
/// The day, by name if it is a recent one, and the time.
std::string lastUpdateTime(Date date);

} // namespace dateFormatters

} // namespace orvane

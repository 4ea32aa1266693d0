#pragma once

#include "host/BRAPI/BRAPITaskScheduleProtocol.h"

#include <optional>
#include <string>

/// The texts of a scheduled task's row in the task list, in the current locale, time zone and clock.
namespace orvane::ORVScheduledTaskTextFormat {

/// "Weekly on Tuesday at 9:30 AM". Empty for a task that runs only when asked, and for selected days other than all
/// seven, which read as daily.
std::string frequency(const BRAPITaskScheduleProtocol& schedule);

/// "In 3h 20m", "In 2 weeks", "In one month" and so on; "Not scheduled" without a date. A next run that is overdue
/// reads as due now, never as a time ago.
std::string nextRuntime(std::optional<Date> date);

} // namespace orvane::ORVScheduledTaskTextFormat

#pragma once

#include "host/BRAPI/BRAPITaskDays.h"
#include "host/BRAPI/BRAPITaskStartTypes.h"
#include "platform/core/dates/Date.h"

namespace orvane {

/// When a task of the protection service runs.
class BRAPITaskScheduleProtocol {
public:
    virtual ~BRAPITaskScheduleProtocol() = default;

    virtual BRAPITaskStartTypes startType() const = 0;
    /// Gives the time of day, and the date, weekday or day of the month where the start type needs one.
    virtual Date startTime() const = 0;
    /// For the start type `selectedDays`.
    virtual BRAPITaskDays selectedDays() const = 0;
};

} // namespace orvane

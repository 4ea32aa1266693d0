#pragma once

#include "platform/core/OptionSet.h"

namespace orvane {

enum class BRAPITaskDay {
    sunday = 1 << 0,
    monday = 1 << 1,
    tuesday = 1 << 2,
    wednesday = 1 << 3,
    thursday = 1 << 4,
    friday = 1 << 5,
    saturday = 1 << 6,
};

/// The days of the week on which a task starts.
using BRAPITaskDays = OptionSet<BRAPITaskDay>;

} // namespace orvane

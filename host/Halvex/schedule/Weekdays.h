#pragma once

#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/BrenvaUIKit/pickers/BRXWeekdays.h"

#include <vector>

namespace orvane {

/// A week day as a choice of a drop-down: named in the current locale, and known to reports by its English name, as
/// "Monday.option".
using BRXWeekdayOption = BRXValueOption<BRXWeekdays>;

Ref<BRXWeekdayOption> dropdownOption(BRXWeekdays weekday);

namespace weekdays {

/// Sunday to Saturday, as the calendar numbers them.
std::vector<BRXWeekdays> all();

} // namespace weekdays
} // namespace orvane

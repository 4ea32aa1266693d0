/*
 * Makes drop-down options from weekdays and lists the weekdays in calendar order, relying on the
 * enumeration running from 1 for Sunday to 7 for Saturday.
 */
#include "host/Halvex/schedule/Weekdays.h"

#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/dates/NSDateFormatter.h"

namespace orvane {

Ref<BRXWeekdayOption> dropdownOption(BRXWeekdays weekday) {
    static constexpr const char* englishNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
    // The name tables count from 0: Monday, which is 2, gets index 1, and `index + 1` restores 2
    // as the option's number.
    const int index = static_cast<int>(weekday) - 1;
    return make<BRXWeekdayOption>(
        weekday, std::int64_t{index + 1}, NSDateFormatter{}.weekdaySymbols().at(index),
        accessibilityIdentifiers::action(englishNames[index], accessibilityIdentifiers::Role::option));
}

std::vector<BRXWeekdays> weekdays::all() {
    std::vector<BRXWeekdays> all;
    for (int day = 1; day <= 7; ++day)
        all.push_back(static_cast<BRXWeekdays>(day));
    return all;
}

} // namespace orvane

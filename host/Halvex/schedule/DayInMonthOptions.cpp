/*
 * Wraps a day number as a stepper's choice, with a name that follows the locale and an identifier
 * that doesn't.
 */
#include "host/Halvex/schedule/DayInMonthOptions.h"

#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/text/StringFormat.h"

namespace orvane {

DayInMonthOptions::DayInMonthOptions(int day) : day_(day) {
    // Days 29 to 31 pass although some months lack them; 0 or 32 stops the program.
    if (day < 1 || day > 31)
        fatalError("A month has no day " + std::to_string(day));
}

std::vector<Ref<DayInMonthOptions>> DayInMonthOptions::all() {
    std::vector<Ref<DayInMonthOptions>> options;
    for (int day = 1; day <= 31; ++day)
        options.push_back(make<DayInMonthOptions>(day));
    return options;
}

std::string DayInMonthOptions::name() const {
    return localizedOrdinal(day_);
}

BRXAccessibilityIdentifier DayInMonthOptions::accessibilityId() const {
    // Built from the number and not from `name`, so day 21 is "day21.option" in every locale.
    return accessibilityIdentifiers::action("day" + std::to_string(day_), accessibilityIdentifiers::Role::option);
}

} // namespace orvane

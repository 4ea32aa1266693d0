/*
 * Maps a schedule frequency to a fixed identifier for its menu option, and makes such options for
 * a dropdown.
 */
#include "Orvane/features/schedule/ScheduleFrequencyOption.h"

#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/Diagnostics.h"

namespace orvane {

BRXAccessibilityIdentifier ScheduleFrequencyOption::accessibilityId() const {
    // The lambda lets the switch return straight from each case. The names are literals, not
    // titles, so they don't vary with the language.
    const auto identifier = [&]() -> std::string_view {
        switch (frequency_) {
        case ScheduleFrequency::never: return "menu.scheduleNever";
        case ScheduleFrequency::daily: return "menu.scheduleDaily";
        case ScheduleFrequency::weekly: return "menu.scheduleWeekly";
        case ScheduleFrequency::monthly: return "menu.scheduleMonthly";
        }
        // Reached only by a value outside the four cases.
        fatalError("Unknown frequency " + std::to_string(static_cast<int>(frequency_)));
    }();
    return accessibilityIdentifiers::action(identifier, accessibilityIdentifiers::Role::button);
}

Ref<ScheduleFrequencyOption> dropdownOption(ScheduleFrequency frequency) {
    return make<ScheduleFrequencyOption>(frequency);
}

} // namespace orvane

/*
 * Gives a start type the number, localized name and accessibility identifier that a drop-down
 * option needs. The name and the identifier both come from entry(), so a new start type is
 * described in one place, while all() decides separately which ones are offered.
 */
#include "Orvane/features/schedule/BRAPITaskStartTypesOption.h"

#include "Orvane/features/schedule/ScheduleTexts.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/Diagnostics.h"

namespace orvane {
namespace {

struct StartTypeEntry {
    std::optional<LocalizedText> name;
    std::string_view identifier;
};

StartTypeEntry entry(BRAPITaskStartTypes startType) {
    // There is no default, so a compiler that checks switches can point out a start type without a
    // case. A number outside the enum ends in the fatal error below.
    switch (startType) {
    case BRAPITaskStartTypes::once: return {ScheduleTexts::startTypeOnce, "scanOnce"};
    case BRAPITaskStartTypes::daily: return {ScheduleTexts::startTypeDaily, "scanDaily"};
    case BRAPITaskStartTypes::weekly: return {ScheduleTexts::startTypeWeekly, "scanWeekly"};
    // With neither name nor identifier, name() gives an empty string and accessibilityId() an
    // empty identifier that skips action().
    case BRAPITaskStartTypes::selectedDays: return {std::nullopt, ""};
    case BRAPITaskStartTypes::monthly: return {ScheduleTexts::startTypeMonthly, "scanMonthly"};
    case BRAPITaskStartTypes::never: return {ScheduleTexts::startTypeNever, "scanNever"};
    }
    fatalError("Unknown start type " + std::to_string(static_cast<int>(startType)));
}

} // namespace

BRXDropdownMenuOptionsProtocol::Value BRAPITaskStartTypesOption::value() const {
    return std::int64_t{static_cast<int>(startType_)};
}

std::string BRAPITaskStartTypesOption::name() const {
    const auto name = entry(startType_).name;
    return name ? localizedText(name->key, name->value) : "";
}

BRXAccessibilityIdentifier BRAPITaskStartTypesOption::accessibilityId() const {
    const auto identifier = entry(startType_).identifier;
    return identifier.empty() ? BRXAccessibilityIdentifier("")
                              : accessibilityIdentifiers::action(identifier, accessibilityIdentifiers::Role::option);
}

Ref<BRAPITaskStartTypesOption> dropdownOption(BRAPITaskStartTypes startType) {
    return make<BRAPITaskStartTypesOption>(startType);
}

std::vector<BRAPITaskStartTypes> taskStartTypes::all() {
    // This is also the order of the list. Types left out here, such as never, can still be wrapped
    // by dropdownOption().
    return {BRAPITaskStartTypes::once, BRAPITaskStartTypes::daily, BRAPITaskStartTypes::weekly,
            BRAPITaskStartTypes::monthly};
}

} // namespace orvane

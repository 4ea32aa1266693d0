/*
 * Derives all that the menu shows or compares for a choice from its stored case. The localised
 * title is the common source: `name` reads it, `value` hashes it, and `accessibilityId` uses it
 * for two of the cases. The payload travels along and plays no part in any of these.
 */
#include "Orvane/features/schedule/ORVScheduledTaskMenuOption.h"

#include "Orvane/features/schedule/ScheduleTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/Diagnostics.h"

namespace orvane {
namespace {

using accessibilityIdentifiers::Role;
namespace ActionType = accessibilityIdentifiers::ActionType;

// A new case needs an entry here and in `accessibilityId`. Neither switch has a default, so a
// compiler can warn of a case left out, and a value outside the enum ends in `fatalError`.
LocalizedText title(ORVScheduledTaskMenuOption::Case kind) {
    using Case = ORVScheduledTaskMenuOption::Case;
    switch (kind) {
    case Case::header: return SharedTexts::Action;
    case Case::run: return ScheduleTexts::menuRun;
    case Case::cancel: return ScheduleTexts::menuCancel;
    case Case::edit: return ScheduleTexts::menuEdit;
    case Case::remove: return ScheduleTexts::menuRemove;
    case Case::showProgress: return ScheduleTexts::menuShowProgress;
    case Case::lastResult: return ScheduleTexts::menuLastResult;
    }
    fatalError("Unknown menu option " + std::to_string(static_cast<int>(kind)));
}

} // namespace

// The payload stays empty, even for `lastResult` made this way; the factory below fills it.
ORVScheduledTaskMenuOption::ORVScheduledTaskMenuOption(Case kind) : case_(kind) {}

Ref<ORVScheduledTaskMenuOption> ORVScheduledTaskMenuOption::lastResult(std::any payload) {
    auto option = make<ORVScheduledTaskMenuOption>(Case::lastResult);
    option->payload_ = std::move(payload);
    return option;
}

BRXDropdownMenuOptionsTypes ORVScheduledTaskMenuOption::type() const {
    return case_ == Case::header ? BRXDropdownMenuOptionsTypes::header : BRXDropdownMenuOptionsTypes::item;
}

// The value changes with the title's language, and `std::hash` promises equal results only within
// one run, so don't store it. A hash above the signed range comes out negative.
BRXDropdownMenuOptionsProtocol::Value ORVScheduledTaskMenuOption::value() const {
    return static_cast<std::int64_t>(std::hash<std::string>{}(name()));
}

std::string ORVScheduledTaskMenuOption::name() const {
    return title(case_)();
}

BRXAccessibilityIdentifier ORVScheduledTaskMenuOption::accessibilityId() const {
    switch (case_) {
    case Case::header: return BRXAccessibilityIdentifier("");
    case Case::run:
    case Case::showProgress: return accessibilityIdentifiers::action(name(), Role::option);
    case Case::cancel: return accessibilityIdentifiers::action(ActionType::cancel, Role::option);
    case Case::edit: return accessibilityIdentifiers::action(ActionType::edit, Role::option);
    case Case::remove: return accessibilityIdentifiers::action(ActionType::remove, Role::option);
    case Case::lastResult: return accessibilityIdentifiers::action(ActionType::showResults, Role::option);
    }
    fatalError("Unknown menu option " + std::to_string(static_cast<int>(case_)));
}

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"

#include <string_view>

/// The identifiers by which reports and tests know controls.
namespace orvane::accessibilityIdentifiers {

/// The kind of control.
enum class Role { button = 0, switch_ = 2, checkBox = 3, option = 4, tooltip = 8 };

/// The words for what many controls do.
namespace ActionType {

inline constexpr std::string_view add = "add";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view cancel = "cancel";
inline constexpr std::string_view close = "close";
inline constexpr std::string_view confirm = "confirm";
inline constexpr std::string_view edit = "edit";
inline constexpr std::string_view enterKey = "enterKey";
inline constexpr std::string_view gotIt = "gotIt";
inline constexpr std::string_view onOffSwitch = "onOffSwitch";
inline constexpr std::string_view remove = "remove";
inline constexpr std::string_view seeHow = "seeHow";
inline constexpr std::string_view selectItem = "selectItem";
inline constexpr std::string_view showResults = "showResults";
inline constexpr std::string_view signUp = "signUp";
inline constexpr std::string_view skip = "skip";
inline constexpr std::string_view stop = "stop";

} // namespace ActionType

/// `word` is an action type or any text. A button's identifier is the word alone, and any other control's has its role
/// added, as in "selectItem.checkBox", so that a toggle and its tooltip can be told apart.
BRXAccessibilityIdentifier action(std::string_view word, Role role);

} // namespace orvane::accessibilityIdentifiers

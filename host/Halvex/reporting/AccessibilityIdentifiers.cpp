/*
 * Builds identifiers by adding a role's suffix to a word: "close" as a tooltip becomes
 * "close.tooltip", and as a button stays "close".
 */
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

#include "platform/core/Diagnostics.h"

namespace orvane::accessibilityIdentifiers {
namespace {

const char* suffix(Role role) {
    switch (role) {
    case Role::button: return "";
    case Role::switch_: return ".switch";
    case Role::checkBox: return ".checkBox";
    case Role::option: return ".option";
    case Role::tooltip: return ".tooltip";
    }
    // Reached only by a value that is none of the named roles.
    fatalError("Unknown role");
}

} // namespace

BRXAccessibilityIdentifier action(std::string_view word, Role role) {
    return BRXAccessibilityIdentifier{std::string(word) + suffix(role)};
}

} // namespace orvane::accessibilityIdentifiers

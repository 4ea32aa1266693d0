/*
 * Passes the identifier's raw value on as the element's accessibility identifier.
 */
#include "Orvane/foundation/extensions/AccessibilityExtensions.h"

namespace orvane {

void setAccessibilityIdentifierSafe(NSAccessibility& menuItem, const BRXAccessibilityIdentifier& identifier) {
    menuItem.setAccessibilityIdentifier(identifier.rawValue);
}

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "platform/views/accessibility/NSAccessibility.h"

namespace orvane {

/// Gives a menu item, or any other element, the identifier's text.
void setAccessibilityIdentifierSafe(NSAccessibility& menuItem, const BRXAccessibilityIdentifier& identifier);

} // namespace orvane

/*
 * Supplies the fallbacks that the header's templates pick at compile time, when an item has no
 * icons of its own or is a plain string and so carries no identifier.
 */
#include "Orvane/screens/menus/MenuItemProtocol.h"

#include "Orvane/artwork/Icons.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

Ref<NSImage> menuItems::defaultIconSelected() {
    return images::vector(vectorImages::dummyImage().withColor(brx::success()));
}

Ref<NSImage> menuItems::defaultIconUnselected() {
    return images::vector(vectorImages::dummyImage());
}

BRXAccessibilityIdentifier menuItems::accessibilityIdOfText(const std::string& text) {
    return accessibilityIdentifiers::action(text, accessibilityIdentifiers::Role::button);
}

} // namespace orvane

/*
 * Gives a view its accessibility identifier, taken unchanged from the route of a reporter or from
 * an identifier's raw value.
 */
#include "Orvane/foundation/views/ViewIdentifiers.h"

namespace orvane {

void setAccessibilityIdentifier(NSView& view, const Reporting& reporting) {
    view.setAccessibilityIdentifier(reporting.routeInfo().route);
}

void setAccessibilityIdentifier(NSView& view, const BRXAccessibilityIdentifier& identifier) {
    view.setAccessibilityIdentifier(identifier.rawValue);
}

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSView.h"

#include <typeinfo>

namespace orvane {

/// Names the view after the route that is reported.
void setAccessibilityIdentifier(NSView& view, const Reporting& reporting);
void setAccessibilityIdentifier(NSView& view, const BRXAccessibilityIdentifier& identifier);

/// The name of the class, without its namespaces.
template <std::derived_from<NSView> View>
NSUserInterfaceItemIdentifier reusableIdentifier() {
    return unqualifiedName(typeid(View));
}

} // namespace orvane

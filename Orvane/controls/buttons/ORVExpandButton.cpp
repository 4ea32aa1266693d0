/*
 * Turns one arrow up or down and keeps the identifier and the accessibility title in step with it.
 * The constructor sets just the arrow, so the owner must call setExpanded once for the other two,
 * even if the content starts collapsed.
 */
#include "Orvane/controls/buttons/ORVExpandButton.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {

ORVExpandButton::ORVExpandButton() : BRXStackButton(CGRect{}) {
    accessoryArrow_->setRotation(BRXRotation::down);
    setContent({BRXStackContentWrapper::view(accessoryArrow_, CGSize{12, 12})});
    addSizeConstraints(*this, 24, 24);
}

void ORVExpandButton::setExpanded(bool expanded) {
    accessoryArrow_->setRotation(expanded ? BRXRotation::up : BRXRotation::down);
    // Identifier and title name what a press will do, not the present state: expanded gives
    // "collapse".
    setAccessibilityIdentifier(
        accessibilityIdentifiers::action(expanded ? "collapse" : "expand", accessibilityIdentifiers::Role::button)
            .rawValue);
    brx_accessibilitySet(*this, {.title = expanded ? AccessibilityTexts::Collapse() : AccessibilityTexts::Expand(),
                                 .role = NSAccessibilityRole::button});
}

} // namespace orvane

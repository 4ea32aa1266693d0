/*
 * Hands spoken text and descriptions to accessibility elements. An announcement ends as a
 * notification posted from an element, and for a window that is its frame view. Grouping sets the
 * description first and then the children.
 */
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"

#include "platform/views/NSApplication.h"

namespace orvane {

bool BRXAccessibility::isVoiceOverEnabled() {
    return NSApplication::shared().isScreenReaderRunning();
}

void BRXAccessibility::announce(const std::string& text, NSAccessibility* fromElement) {
    // Without an element or a window the text is dropped. The window overload passes an element,
    // so the call back into this function ends here.
    if (fromElement)
        fromElement->postAccessibilityNotification(NSAccessibilityNotification::announcementRequested, text);
    else if (const auto& windows = NSApplication::shared().windows(); !windows.empty())
        announce(text, *windows.back());
}

void BRXAccessibility::announce(const std::string& text, NSWindow& fromWindow) {
    announce(text, &fromWindow.frameView());
}

void brx_accessibilitySet(NSAccessibility& element, const BRXAccessibility::Description& description) {
    if (description.label)
        element.setAccessibilityLabel(*description.label);
    if (description.help)
        element.setAccessibilityHelp(*description.help);
    if (description.title)
        element.setAccessibilityTitle(*description.title);
    if (description.role)
        element.setAccessibilityRole(*description.role);
    // Even an empty description makes the element visible to a screen reader again after
    // `brx_accessibilityDisable`.
    element.setAccessibilityElement(true);
}

void brx_accessibilityGroup(NSAccessibility& element, const BRXAccessibility::Group& group) {
    brx_accessibilitySet(element, {group.label, group.help, group.title, NSAccessibilityRole::group});
    // Unlike the optional texts, the children are replaced even when `enclosing` is empty.
    element.setAccessibilityChildren(group.enclosing);
}

void brx_accessibilityDisable(NSAccessibility& element, const NSAccessibility::Elements& children) {
    element.setAccessibilityElement(false);
    element.setAccessibilityChildren(children);
}

} // namespace orvane

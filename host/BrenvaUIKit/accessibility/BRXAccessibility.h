#pragma once

#include "platform/views/NSWindow.h"

namespace orvane {

namespace BRXAccessibility {

/// Whether a screen reader is listening.
bool isVoiceOverEnabled();

/// Has a screen reader speak `text`. Without an element it comes from the newest window, if there is one.
void announce(const std::string& text, NSAccessibility* fromElement = nullptr);
void announce(const std::string& text, NSWindow& fromWindow);

/// In both of these, what is absent stays as it is.
struct Description {
    std::optional<std::string> label, help, title;
    std::optional<NSAccessibilityRole> role;
};

struct Group {
    std::optional<std::string> label, help, title;
    NSAccessibility::Elements enclosing;
};

} // namespace BRXAccessibility

void brx_accessibilitySet(NSAccessibility& element, const BRXAccessibility::Description& description);
/// Makes `element` a group of the enclosed elements, in their order.
void brx_accessibilityGroup(NSAccessibility& element, const BRXAccessibility::Group& group);
/// A screen reader passes over `element` and finds only `children` in its place.
void brx_accessibilityDisable(NSAccessibility& element, const NSAccessibility::Elements& children = {});

} // namespace orvane

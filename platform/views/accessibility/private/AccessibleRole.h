#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

#include <QAccessible>

namespace orvane {

/// How a role is presented to the desktop.
struct AccessibleRole {
    enum class Kind { plain, pressable, text };

    NSAccessibilityRole own{};
    QAccessible::Role qt{};
    Kind kind = Kind::plain;

    static const AccessibleRole& of(NSAccessibilityRole role);
};

} // namespace orvane

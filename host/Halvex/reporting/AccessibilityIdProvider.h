#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"

namespace orvane {

/// Something that is no view itself but stands for a control with an identifier.
class AccessibilityIdProvider {
public:
    virtual ~AccessibilityIdProvider() = default;

    virtual BRXAccessibilityIdentifier accessibilityId() const = 0;
};

} // namespace orvane

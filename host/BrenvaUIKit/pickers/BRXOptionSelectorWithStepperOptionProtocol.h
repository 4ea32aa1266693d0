#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"

namespace orvane {

/// One value of a stepper. Options with the same name are the same option.
class BRXOptionSelectorWithStepperOptionProtocol {
public:
    virtual std::string name() const = 0;
    virtual BRXAccessibilityIdentifier accessibilityId() const = 0;

protected:
    virtual ~BRXOptionSelectorWithStepperOptionProtocol() = default;
};

} // namespace orvane

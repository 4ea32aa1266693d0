#pragma once

#include "host/Halvex/models/SystemAccessRights.h"

namespace orvane {

/// The host's permission wizard, which walks the user through granting the product an access right.
class Onboarding {
public:
    virtual ~Onboarding() = default;

    /// Shows the wizard's steps for `for_`. What it shows, and what it does when the right can't be granted, is the
    /// host's.
    virtual void showWizard(SystemAccessRights for_) = 0;
};

} // namespace orvane

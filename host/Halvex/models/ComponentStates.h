#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"
#include "platform/core/dates/Date.h"

#include <variant>
#include <vector>

namespace orvane {

namespace componentStates {

struct Failed {
    std::vector<BRAPIShieldErrors> errors;
    bool operator==(const Failed&) const = default;
};

struct NeedsSetup {
    std::vector<BRAPIShieldOnboardings> onboardings;
    bool operator==(const NeedsSetup&) const = default;
};

struct Running {
    Date since;
    bool operator==(const Running&) const = default;
};

/// Switched off, and ready to be switched on.
struct Stopped {
    bool operator==(const Stopped&) const = default;
};

/// Not installed, or not part of the licence.
struct Unavailable {
    bool operator==(const Unavailable&) const = default;
};

} // namespace componentStates

/// What a protection component is doing. Only one that is running or stopped can be switched by the user.
using ComponentStates = std::variant<componentStates::Failed, componentStates::NeedsSetup, componentStates::Running,
                                     componentStates::Stopped, componentStates::Unavailable>;

} // namespace orvane

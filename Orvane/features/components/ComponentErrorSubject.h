#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"

#include <variant>
#include <vector>

namespace orvane {

/// What a component-error status is about, and so what it says and what its button does: its main onboarding where it
/// has onboardings, else its representative error.
using ComponentErrorSubject = std::variant<BRAPIShieldOnboardings, BRAPIShieldErrors>;

/// Onboardings without a main one break the host's contract and stop the program.
ComponentErrorSubject componentErrorSubject(const std::vector<BRAPIShieldErrors>& errors,
                                            const std::vector<BRAPIShieldOnboardings>& onboardings);

/// The host's main onboarding of a list that is not empty. Any other list stops the program.
BRAPIShieldOnboardings mainOnboarding(const std::vector<BRAPIShieldOnboardings>& onboardings);

/// The error that a status without onboardings speaks of: the first one that is not the general error, since it tells
/// the user more, else the general error, also for an empty list.
BRAPIShieldErrors representativeError(const std::vector<BRAPIShieldErrors>& errors);

/// Whether the status speaks of the general error, which alone is answered with a report rather than with help.
bool isGeneralError(const ComponentErrorSubject& subject);

} // namespace orvane

#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"

#include <vector>

namespace orvane {

class BRXStackButton;
class IPMProviderProtocol;
class Onboarding;

/// The call to action of a component-error status: what its button says, and the remedy that the button starts. For
/// hosts that build their own button, too.
namespace ORVComponentErrorResolver {

/// Shows the button, titled "See how", or "Send a report" for a status about the general error, and names it.
void setupCTA(BRXStackButton& button, const std::vector<BRAPIShieldErrors>& errors,
              const std::vector<BRAPIShieldOnboardings>& onboardings);

/// Opens the permission wizard for the right that the main onboarding lacks, or without onboardings the
/// troubleshooting message, whatever the errors are. The remedies report nothing back.
void resolve(const std::vector<BRAPIShieldErrors>& errors, const std::vector<BRAPIShieldOnboardings>& onboardings,
             IPMProviderProtocol& using_, Onboarding& onboarding);

} // namespace ORVComponentErrorResolver
} // namespace orvane

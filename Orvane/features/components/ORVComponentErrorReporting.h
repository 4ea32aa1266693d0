#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"
#include "host/Halvex/models/ProductFeatureStatusInfoPlacement.h"

#include <string>
#include <vector>

/// How reports name the controls of a component-error status.
namespace orvane::ORVComponentErrorReporting {

/// The status's button in `placement`, as "btn.detail.fdaError". Every status without onboardings is a
/// "driverOrSextError", whatever its errors.
std::string button(const std::vector<BRAPIShieldErrors>& errors, const std::vector<BRAPIShieldOnboardings>& onboardings,
                   ProductFeatureStatusInfoPlacement placement);

} // namespace orvane::ORVComponentErrorReporting

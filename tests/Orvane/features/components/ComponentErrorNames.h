#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"
#include "host/Halvex/models/ProductFeatureStatusInfoPlacement.h"

#include <vector>

/// The short names that the tests of component errors speak in.
namespace orvane::componentErrorNames {

using enum BRAPIShieldErrors;
using enum BRAPIShieldOnboardings;
using Placement = ProductFeatureStatusInfoPlacement;
using Errors = std::vector<BRAPIShieldErrors>;
using Onboardings = std::vector<BRAPIShieldOnboardings>;

} // namespace orvane::componentErrorNames

#pragma once

#include "host/BRAPI/BRAPIShieldOnboardings.h"

#include <optional>
#include <vector>

namespace orvane {

/// The step of `onboardings` that the user is to take first: the one that comes earliest in the order of set-up, since
/// nothing else works before the extensions are allowed. Present exactly when the list is not empty.
std::optional<BRAPIShieldOnboardings> main(const std::vector<BRAPIShieldOnboardings>& onboardings);

} // namespace orvane

#include "host/Halvex/models/ShieldOnboardingList.h"

#include <algorithm>

namespace orvane {

std::optional<BRAPIShieldOnboardings> main(const std::vector<BRAPIShieldOnboardings>& onboardings) {
    if (onboardings.empty())
        return std::nullopt;
    // The enumeration lists the steps in the order of set-up.
    return *std::ranges::min_element(onboardings);
}

} // namespace orvane

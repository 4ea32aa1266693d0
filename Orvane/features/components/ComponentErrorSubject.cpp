/*
 * Picks the one thing a component-error status speaks of. Onboardings take precedence, and the
 * errors are looked at only when there are none.
 */
#include "Orvane/features/components/ComponentErrorSubject.h"

#include "host/Halvex/models/ShieldOnboardingList.h"
#include "platform/core/Diagnostics.h"

#include <algorithm>

namespace orvane {

ComponentErrorSubject componentErrorSubject(const std::vector<BRAPIShieldErrors>& errors,
                                            const std::vector<BRAPIShieldOnboardings>& onboardings) {
    if (onboardings.empty())
        return representativeError(errors);
    return mainOnboarding(onboardings);
}

BRAPIShieldOnboardings mainOnboarding(const std::vector<BRAPIShieldOnboardings>& onboardings) {
    const auto found = main(onboardings);
    if (!found)
        fatalError("The onboardings have no main one");
    return *found;
}

BRAPIShieldErrors representativeError(const std::vector<BRAPIShieldErrors>& errors) {
    // The list's order decides: general, driver, shieldFailedToStart gives driver.
    const auto specific = std::ranges::find_if(errors, [](auto error) { return error != BRAPIShieldErrors::general; });
    return specific == errors.end() ? BRAPIShieldErrors::general : *specific;
}

bool isGeneralError(const ComponentErrorSubject& subject) {
    // Wrapping the error compares the kind as well as the value, so an onboarding is never equal
    // to it, whatever its number.
    return subject == ComponentErrorSubject(BRAPIShieldErrors::general);
}

} // namespace orvane

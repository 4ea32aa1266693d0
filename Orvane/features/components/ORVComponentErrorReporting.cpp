/*
 * Builds the name under which a click on a component error's button is reported. The placement
 * gives the middle word, and the subject that componentErrorSubject() picks from the two lists
 * gives the last.
 */
#include "Orvane/features/components/ORVComponentErrorReporting.h"

#include "Orvane/features/components/ComponentErrorSubject.h"
#include "platform/core/UnexpectedEnumerationValue.h"

namespace orvane {
namespace {

std::string_view word(ProductFeatureStatusInfoPlacement placement) {
    using enum ProductFeatureStatusInfoPlacement;
    switch (placement) {
    case dashboard: return "dashboard";
    case alerts: return "alerts";
    case detail: return "detail";
    case preview: return "preview";
    case fixAll: return "fixAll";
    }
    unexpectedEnumerationValue(placement);
}

std::string_view key(BRAPIShieldOnboardings onboarding) {
    using enum BRAPIShieldOnboardings;
    switch (onboarding) {
    case kernelExtensionsBlocked: return "driverBlocked";
    case systemExtensionsBlocked: return "sextBlocked";
    case shieldExtensionBlocked: return "sextFeatureBlocked";
    case fullDiskAccessMissing: return "fdaError";
    case certificatesMissing: return "certError";
    }
    unexpectedEnumerationValue(onboarding);
}

// Ignores which error it gets. The overload must still exist, because the visit in button() needs
// a key() for whichever type the subject holds.
std::string_view key(BRAPIShieldErrors) {
    return "driverOrSextError";
}

} // namespace

std::string ORVComponentErrorReporting::button(const std::vector<BRAPIShieldErrors>& errors,
                                               const std::vector<BRAPIShieldOnboardings>& onboardings,
                                               ProductFeatureStatusInfoPlacement placement) {
    // The subject's type selects the overload of key(). With certificatesMissing as the subject in
    // the alerts placement, the result is "btn.alerts.certError".
    const std::string_view subjectKey =
        std::visit([](auto subject) { return key(subject); }, componentErrorSubject(errors, onboardings));
    return "btn." + std::string(word(placement)) + "." + std::string(subjectKey);
}

} // namespace orvane

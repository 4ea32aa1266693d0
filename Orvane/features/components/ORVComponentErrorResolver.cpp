/*
 * Sets up the button of a component-error status and runs its remedy. The label depends on the
 * subject drawn from both lists, while the remedy depends only on whether there are onboardings.
 * Both functions are stateless, so a caller has to pass the same lists to each for the label and
 * the remedy to concern the same problem.
 */
#include "Orvane/features/components/ORVComponentErrorResolver.h"

#include "Orvane/features/components/ComponentErrorSubject.h"
#include "Orvane/features/components/ORVComponentErrorTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/Halvex/ipm/IPMProviderProtocol.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "host/Halvex/services/Onboarding.h"
#include "platform/core/UnexpectedEnumerationValue.h"

namespace orvane {
namespace {

namespace ids = accessibilityIdentifiers;

SystemAccessRights accessRight(BRAPIShieldOnboardings onboarding) {
    using enum BRAPIShieldOnboardings;
    switch (onboarding) {
    case kernelExtensionsBlocked: return SystemAccessRights::kext;
    case systemExtensionsBlocked: return SystemAccessRights::sext;
    // The shield's own extension is the one that filters the network.
    case shieldExtensionBlocked: return SystemAccessRights::proxy;
    case fullDiskAccessMissing: return SystemAccessRights::fda;
    case certificatesMissing: return SystemAccessRights::cert;
    }
    unexpectedEnumerationValue(onboarding);
}

/// The page of the troubleshooting message that a component error opens.
const IPMSessionContext troubleshootingContext{.parameters = {{"p_scr", "227"}}, .name = "troubleshoot"};

} // namespace

// Sets title and accessibility identifier together in both branches, so calling it again on the
// same button leaves nothing of an earlier status.
void ORVComponentErrorResolver::setupCTA(BRXStackButton& button, const std::vector<BRAPIShieldErrors>& errors,
                                         const std::vector<BRAPIShieldOnboardings>& onboardings) {
    button.setHidden(false);
    if (isGeneralError(componentErrorSubject(errors, onboardings))) {
        button.setTitle(ORVComponentErrorTexts::generalErrorDashboardCTA());
        button.setAccessibilityIdentifier(ids::action("reportBug", ids::Role::button).rawValue);
    } else {
        button.setTitle(SharedTexts::SeeHow());
        button.setAccessibilityIdentifier(ids::action(ids::ActionType::seeHow, ids::Role::button).rawValue);
    }
}

// Onboardings come first: with one present, the wizard opens and the message is not asked for,
// even if there are errors too.
void ORVComponentErrorResolver::resolve(const std::vector<BRAPIShieldErrors>&,
                                        const std::vector<BRAPIShieldOnboardings>& onboardings,
                                        IPMProviderProtocol& using_, Onboarding& onboarding) {
    if (!onboardings.empty()) {
        // The check above guarantees that mainOnboarding() gets a list with at least one entry.
        onboarding.showWizard(accessRight(mainOnboarding(onboardings)));
        return;
    }
    // The provider may have no message to give; the click then shows nothing.
    if (const auto message = using_.message(HUBIPMElements::troubleshooting, troubleshootingContext))
        message->display();
}

} // namespace orvane

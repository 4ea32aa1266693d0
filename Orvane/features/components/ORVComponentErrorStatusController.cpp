/*
 * Builds the card of a component-error status and handles its button. Loading the view reads the
 * lists and the placement once, picks one subject from the lists, fills the card type that suits
 * the placement and wires its button. A click reads the same fields again, first for the report
 * and then for the remedy, so they have to be set before loading and left alone afterwards.
 */
#include "Orvane/features/components/ORVComponentErrorStatusController.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/features/components/ComponentErrorSubject.h"
#include "Orvane/features/components/ORVComponentErrorReporting.h"
#include "Orvane/features/components/ORVComponentErrorResolver.h"
#include "Orvane/features/components/ORVComponentErrorTexts.h"
#include "host/Halvex/ipm/IPMProviderProtocol.h"
#include "host/Halvex/services/ApplicationStatusProviding.h"
#include "host/Halvex/services/Onboarding.h"
#include "host/Halvex/services/RequiredService.h"
#include "platform/core/Diagnostics.h"

namespace orvane {
// sharedServices is copied into the base rather than moved, because the initializers after it
// still read the parameter. localCache has no later use and can be moved.
ORVComponentErrorStatusController::ORVComponentErrorStatusController(Ref<SharedServicesProtocol> sharedServices,
                                                                     Ref<DataStorageAccessProtocol> localCache,
                                                                     const ViewControllerSetupContext& context)
    : ViewControllerBase(sharedServices, std::move(localCache), context),
      appStatus_(requiredService(sharedServices->appStatus(), "application status")),
      ipm_(requiredService(sharedServices->ipm(), "message provider")),
      onboarding_(requiredService(sharedServices->onboarding(), "permission wizard")),
      reporting_(*sharedServices, context.routeInfo) {}

void ORVComponentErrorStatusController::loadView() {
    using enum ProductFeatureStatusInfoPlacement;
    if (placement_ != detail && placement_ != preview && placement_ != alerts)
        fatalError();
    const std::string productName = appStatus_->appTitle()->value();
    const ComponentErrorSubject subject = componentErrorSubject(errors_, onboardings_);
    // Title and description follow the same choice of subject, so they describe one problem even
    // when the lists hold several. The call to orvane::description below needs its qualification:
    // the local variable of that name is already in scope within its own initializer.
    const std::string title = ORVComponentErrorTexts::title(errors_, onboardings_, productName);
    // Among the alerts the card's button sends a report, and the general error says so.
    const std::string description =
        placement_ == alerts && isGeneralError(subject)
            ? ORVComponentErrorTexts::generalErrorDashboardFormat(productName)
            : std::visit([&](auto about) { return orvane::description(about, productName); }, subject);

    // Declared outside the branches because the two card types differ, while the set-up of their
    // button is the same.
    Ref<BRXTextButton> button;
    if (placement_ == detail || placement_ == preview) {
        const auto card = make<ORVWarningCardView>();
        card->title()->setStringValue(title);
        card->subtitle()->setStringValue(description);
        card->setIcon(vectorImages::ic_24_settings(), ORVWarningCardView::Badge::critical);
        button = card->button();
        setView(card);
    } else {
        const auto card = make<ORVKqMessagesCardView>();
        card->setTitle(title);
        card->subtitleLabel()->setStringValue(description);
        card->setIcon(images::vector(vectorImages::ic_24_settings().withSize(48)),
                      ORVKqMessagesCardView::Badge::critical);
        button = card->button();
        setView(card);
    }
    ORVComponentErrorResolver::setupCTA(*button, errors_, onboardings_);
    // The controller holds the view and the view its button, so a strong reference from the block
    // back to the controller would close a cycle.
    button->actionBlock = weakly(this, [this](BRXStatefulView&) { buttonClicked(); });
}

// The placement goes into the report only; the remedy is the same wherever the card is shown.
void ORVComponentErrorStatusController::buttonClicked() {
    reporting_.reportAction(ORVComponentErrorReporting::button(errors_, onboardings_, placement_));
    ORVComponentErrorResolver::resolve(errors_, onboardings_, *ipm_, *onboarding_);
}

} // namespace orvane

/*
 * Builds the card's view, wires its two buttons and turns clicks into events and actions. Both
 * buttons go through buttonClicked, which reports the click and then tells the operator; the
 * primary one goes on to performPrimaryAction, which parses the message anew on each call and acts
 * on the result. The operator can end the message during an event, so the order of calls and the
 * local references matter.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentController.h"

#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"
#include "host/Halvex/ipm/GeneralActionValidator.h"
#include "host/Halvex/ipm/IPMContentLoggerAdaptor.h"
#include "host/Halvex/ipm/IPMProviderProtocol.h"

namespace orvane {

// The base gets a copy of sharedServices before it is moved into services_. features_ and
// reporting_ read services_, so services_ must stay declared ahead of them.
IPMDashboardContentController::IPMDashboardContentController(Ref<SharedServicesProtocol> sharedServices,
                                                             Ref<DataStorageAccessProtocol> localCache,
                                                             const ViewControllerSetupContext& context,
                                                             Ref<MetadataProtocol> content,
                                                             Ref<MetadataOperating> operator_,
                                                             Ref<ExceptionSafeLogger> logger)
    : ViewControllerBase(sharedServices, std::move(localCache), context), services_(std::move(sharedServices)),
      features_(services_->features()), content_(std::move(content)), operator_(std::move(operator_)),
      reporting_(*services_, context.routeInfo), logger_(std::move(logger)) {}

void IPMDashboardContentController::loadView() {
    const auto card = make<ORVKqDashboardCardView>();
    card->setup(*content_);
    // The controller holds the card and the card holds these blocks, so they take the controller
    // through weakly; a strong capture would make a cycle.
    card->secondaryButton()->actionBlock =
        weakly(this, [this](BRXStatefulView& sender) { buttonClicked(sender, EventTypes::secondaryAction); });
    card->primaryButton()->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
        buttonClicked(sender, EventTypes::primaryAction);
        // Comes after the event, so the operator has heard of the click before any navigation or
        // interstitial starts.
        performPrimaryAction();
    });
    setView(card);
}

void IPMDashboardContentController::viewDidAppear() {
    ViewControllerBase::viewDidAppear();
    // Keeps the operator alive through the call, as in buttonClicked. No flag guards this, so each
    // appearance sends the event again.
    const Ref<MetadataOperating> held = operator_;
    held->eventDidOccur(EventTypes::shown);
}

void IPMDashboardContentController::buttonClicked(const NSAccessibility& button, EventTypes event) {
    // Reported first, while the message is certainly still there.
    reporting_.reportButtonClick(button);
    // The event may end the message, and with it whatever holds the operator.
    const Ref<MetadataOperating> held = operator_;
    held->eventDidOccur(event);
}

void IPMDashboardContentController::performPrimaryAction() {
    const auto action = GeneralActionValidator::parse(*content_, *services_, *make<IPMContentLoggerAdaptor>(logger_));
    // A message that yields no action makes the click end here, already reported.
    if (!action)
        return;
    if (const auto* navigate = std::get_if<NavigateAction>(&*action)) {
        if (!features_)
            return;
        // The handlers are gathered before the first one runs, so a handler that changes the
        // registered features can't disturb the loop over them. Features without an integrator or
        // a handler drop out here.
        std::vector<Ref<IPMNavigationHandling>> handlers;
        for (const Ref<ProductFeature>& feature : features_->registeredFeatures()) {
            if (const auto integrator = feature->ipmIntegrator()) {
                if (auto handler = integrator->navigationHandler())
                    handlers.push_back(std::move(handler));
            }
        }
        for (const auto& handler : handlers) {
            // With three handlers where the second returns true, the third is never asked. If none
            // returns true, the click has no further effect.
            if (handler->handleNavigation(navigate->target))
                return;
        }
    } else if (const auto* interstitial = std::get_if<InterstitialAction>(&*action)) {
        // Without a provider, or without a request for this element and these parameters, nothing
        // is displayed.
        if (const Ref<IPMProviderProtocol> provider = services_->ipm()) {
            if (const auto request = provider->message(HUBIPMElements::interstitial,
                                                       IPMSessionContext{.parameters = interstitial->parameters}))
                request->display();
        }
    }
}

} // namespace orvane

#pragma once

#include "host/Halvex/features/ProductFeaturesRegistrator.h"
#include "host/Halvex/ipm/MetadataOperating.h"
#include "host/Halvex/ipm/MetadataProtocol.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

class ORVKqDashboardCardView;

/// The card of one dashboard message. It tells the message's operator that the card appeared and which button was
/// clicked, and the primary button then does what the message asks: go to a screen of the product, or show the
/// interstitial message.
///
/// A click that ends the message may release the controller; it stays alive until the click is over.
///
/// - Shows: the message as a dashboard card, with its title, text, picture and buttons.
/// - States: those of its card.
/// - Keys: those of its card's buttons.
/// - Accessibility: that of its card.
/// - Reports: each click through `Reporting`; the card's appearing and each click to the message's operator.
/// - Owner: the message's status info, which makes it; the dashboard shows it.
class IPMDashboardContentController final : public ViewControllerBase {
public:
    IPMDashboardContentController(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                                  const ViewControllerSetupContext& context, Ref<MetadataProtocol> content,
                                  Ref<MetadataOperating> operator_, Ref<ExceptionSafeLogger> logger);

    /// Runs the message's call to action. The target of a navigation goes only to the features' own handlers, in
    /// their order of registration, until one takes it.
    void performPrimaryAction();

protected:
    void loadView() override;
    void viewDidAppear() override;

private:
    void buttonClicked(const NSAccessibility& button, EventTypes event);

    Ref<SharedServicesProtocol> services_;
    Ref<ProductFeaturesRegistrator> features_;
    Ref<MetadataProtocol> content_;
    Ref<MetadataOperating> operator_;
    Reporting reporting_;
    Ref<ExceptionSafeLogger> logger_;
};

} // namespace orvane

#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"
#include "host/Halvex/models/Components.h"
#include "host/Halvex/models/ProductFeatureStatusInfoPlacement.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reporting/Reporting.h"

#include <vector>

namespace orvane {

class ApplicationStatusProviding;
class IPMProviderProtocol;
class Onboarding;

/// Shows a component-error status as a card with the status's title and description and one button, which starts its
/// remedy: the permission wizard for a missing right, or the troubleshooting message for an error.
///
/// `ORVComponentErrorAlert` makes it, and gives it its lists and its placement before the view loads; they don't
/// change afterwards.
///
/// - Shows: a messages card with the status's title, description and one button.
/// - States: none after it has loaded.
/// - Keys: those of its button.
/// - Accessibility: that of its card.
/// - Reports: the button's click as an action through `Reporting`, before the remedy starts.
/// - Owner: `ORVComponentErrorAlert`, which makes it.
class ORVComponentErrorStatusController final : public ViewControllerBase {
public:
    /// The shared services must have the application status, the permission wizard and the message provider.
    ORVComponentErrorStatusController(Ref<SharedServicesProtocol> sharedServices,
                                      Ref<DataStorageAccessProtocol> localCache,
                                      const ViewControllerSetupContext& context);

    const std::vector<BRAPIShieldErrors>& errors() const { return errors_; }
    void setErrors(std::vector<BRAPIShieldErrors> errors) { errors_ = std::move(errors); }
    const std::vector<BRAPIShieldOnboardings>& onboardings() const { return onboardings_; }
    void setOnboardings(std::vector<BRAPIShieldOnboardings> onboardings) { onboardings_ = std::move(onboardings); }
    /// Alerts at first.
    ProductFeatureStatusInfoPlacement placement() const { return placement_; }
    void setPlacement(ProductFeatureStatusInfoPlacement placement) { placement_ = placement; }
    /// The components that the status is about.
    const std::vector<Components>& components() const { return components_; }
    void setComponents(std::vector<Components> components) { components_ = std::move(components); }

    /// Gives the product name, which is read as the view loads.
    const Ref<ApplicationStatusProviding>& appStatus() const { return appStatus_; }
    const Ref<IPMProviderProtocol>& ipm() const { return ipm_; }
    const Ref<Onboarding>& onboarding() const { return onboarding_; }
    const Reporting& reporting() const { return reporting_; }

protected:
    /// An `ORVWarningCardView` in the detail and preview placements, an `ORVKqMessagesCardView` among the alerts. A
    /// status has no card on the dashboard or in fix-all, and asking for one there is a programming error.
    void loadView() override;

private:
    void buttonClicked();

    std::vector<BRAPIShieldErrors> errors_;
    std::vector<BRAPIShieldOnboardings> onboardings_;
    ProductFeatureStatusInfoPlacement placement_ = ProductFeatureStatusInfoPlacement::alerts;
    Ref<ApplicationStatusProviding> appStatus_;
    Ref<IPMProviderProtocol> ipm_;
    Ref<Onboarding> onboarding_;
    std::vector<Components> components_;
    Reporting reporting_;
};

} // namespace orvane

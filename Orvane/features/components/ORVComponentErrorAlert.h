#pragma once

#include "host/BRAPI/BRAPIShieldErrors.h"
#include "host/BRAPI/BRAPIShieldOnboardings.h"
#include "host/Halvex/features/ProductFeatureStatusInfo.h"
#include "host/Halvex/models/Components.h"
#include "host/Halvex/services/DataStorageAccessProtocol.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

#include <map>
#include <vector>

namespace orvane {

/// A problem of protection components as a status of the product: errors that keep them from working and set-up
/// steps that the user still has to take. It shows a card, with the remedy behind its button, in the placements that
/// it allows.
class ORVComponentErrorAlert final : public Object, public ProductFeatureStatusInfo {
public:
    ORVComponentErrorAlert(std::vector<BRAPIShieldErrors> errors, std::vector<BRAPIShieldOnboardings> onboardings,
                           std::vector<Components> components,
                           std::vector<ProductFeatureStatusInfoPlacement> placements,
                           Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache);
    /// For one component, shown in the preview and in the detail.
    ORVComponentErrorAlert(std::vector<BRAPIShieldErrors> errors, std::vector<BRAPIShieldOnboardings> onboardings,
                           Components component, Ref<SharedServicesProtocol> services,
                           Ref<DataStorageAccessProtocol> cache);

    const Ref<SharedServicesProtocol>& services() const { return services_; }
    const Ref<DataStorageAccessProtocol>& cache() const { return cache_; }
    const std::vector<BRAPIShieldErrors>& errors() const { return errors_; }
    const std::vector<BRAPIShieldOnboardings>& onboardings() const { return onboardings_; }
    const std::vector<Components>& components() const { return components_; }
    const std::vector<ProductFeatureStatusInfoPlacement>& allowedPlacements() const { return allowedPlacements_; }
    /// Empty at first.
    const std::map<ProductFeatureStatusInfoPlacement, ProductFeatureStatusInfoMetadata>& metadata() const {
        return metadata_;
    }
    void setMetadata(std::map<ProductFeatureStatusInfoPlacement, ProductFeatureStatusInfoMetadata> metadata) {
        metadata_ = std::move(metadata);
    }

    /// "componentError.", the errors, "." and the onboardings, each list as "[general, driver]".
    ProductFeatureStatusInfoIdentifier identifier() const override;
    ProductFeatureMessageInfo message() const override { return {.kind = 6, .isShown = false, .count = 0}; }
    bool willCreateController(ProductFeatureStatusInfoPlacement placement) override;
    /// A new `ORVComponentErrorStatusController` at each call, or null where the placement is not allowed.
    Ref<NSViewController> createController(ProductFeatureStatusInfoPlacement placement,
                                           const ViewControllerSetupContext& withParentContext) override;
    std::optional<ProductFeatureStatusInfoMetadata>
    metadata(ProductFeatureStatusInfoPlacement placement) const override;

private:
    Ref<SharedServicesProtocol> services_;
    Ref<DataStorageAccessProtocol> cache_;
    std::vector<BRAPIShieldErrors> errors_;
    std::vector<BRAPIShieldOnboardings> onboardings_;
    std::vector<Components> components_;
    std::vector<ProductFeatureStatusInfoPlacement> allowedPlacements_;
    std::map<ProductFeatureStatusInfoPlacement, ProductFeatureStatusInfoMetadata> metadata_;
};

} // namespace orvane

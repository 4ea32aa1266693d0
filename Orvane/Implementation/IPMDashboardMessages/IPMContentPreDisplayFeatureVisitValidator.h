#pragma once

#include "host/Halvex/features/ProductFeaturesRegistrator.h"
#include "host/Halvex/ipm/PreDisplayValidator.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

namespace orvane {

/// Withholds the messages of a feature that the user visited less than three days ago. Without the services'
/// register of features, nothing is withheld.
class IPMContentPreDisplayFeatureVisitValidator final : public Object, public PreDisplayValidator {
public:
    IPMContentPreDisplayFeatureVisitValidator(SharedServicesProtocol& services, ProductFeatureIdentifiers feature);

    /// The message itself is not read.
    bool isValid(const MetadataProtocol& content, IPMLogger& with) override;

private:
    Ref<ProductFeaturesRegistrator> features_;
    ProductFeatureIdentifiers featureId_;
};

} // namespace orvane

#pragma once

#include "host/Halvex/features/FeatureVisitsStoring.h"
#include "host/Halvex/features/ProductFeature.h"

#include <vector>

namespace orvane {

/// The host's register of product features, and of the user's visits to them.
class ProductFeaturesRegistrator {
public:
    virtual ~ProductFeaturesRegistrator() = default;

    virtual FeatureVisitsStoring& featureVisits() = 0;
    /// In the order of registration.
    virtual std::vector<Ref<ProductFeature>> registeredFeatures() const = 0;
};

} // namespace orvane

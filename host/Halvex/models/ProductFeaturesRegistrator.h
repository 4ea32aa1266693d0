#pragma once

#include "host/Halvex/models/ProductFeatureIdentifiers.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/core/dates/Date.h"

#include <optional>
#include <vector>

namespace orvane {

/// When the user last opened each feature. Main thread only.
class ProductFeatureVisits {
public:
    virtual ~ProductFeatureVisits() = default;

    /// Fires after each recorded visit, on the thread that recorded it.
    virtual Ref<RxObservable<>> visitsChanged() const = 0;
    /// Records a visit now.
    virtual void recordVisit(ProductFeatureIdentifiers feature) = 0;
    /// None until a visit of the feature has been recorded.
    virtual std::optional<Date> lastVisit(ProductFeatureIdentifiers feature) const = 0;
};

/// The host's register of the product features that its product offers.
class ProductFeaturesRegistrator {
public:
    virtual ~ProductFeaturesRegistrator() = default;

    /// In the order in which the product shows them.
    virtual std::vector<ProductFeatureIdentifiers> registeredFeatures() const = 0;
    virtual ProductFeatureVisits& featureVisits() = 0;
};

} // namespace orvane

#pragma once

#include "host/Halvex/models/ProductFeaturesRegistrator.h"

#include <map>

namespace orvane::gallery {

/// The sample product's features, and the visits of them recorded in memory at the clock's time.
class SampleFeatures final : public Object, public ProductFeaturesRegistrator, public ProductFeatureVisits {
public:
    std::vector<ProductFeatureIdentifiers> registeredFeatures() const override;
    ProductFeatureVisits& featureVisits() override { return *this; }

    Ref<RxObservable<>> visitsChanged() const override { return visitsChanged_; }
    void recordVisit(ProductFeatureIdentifiers feature) override;
    std::optional<Date> lastVisit(ProductFeatureIdentifiers feature) const override;

    /// Forgets every visit, as a new installation would.
    void forgetVisits() { visits_.clear(); }

private:
    std::map<ProductFeatureIdentifiers, Date> visits_;
    Ref<Observable<>> visitsChanged_ = make<Observable<>>();
};

} // namespace orvane::gallery

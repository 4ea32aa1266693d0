#include "examples/gallery/samples/host/SampleFeatures.h"

namespace orvane::gallery {

std::vector<ProductFeatureIdentifiers> SampleFeatures::registeredFeatures() const {
    using enum ProductFeatureIdentifiers;
    return {antivirus, webShield, firewall, vpn, passwordGuard};
}

void SampleFeatures::recordVisit(ProductFeatureIdentifiers feature) {
    visits_[feature] = Date::now();
    visitsChanged_->assign({});
}

std::optional<Date> SampleFeatures::lastVisit(ProductFeatureIdentifiers feature) const {
    const auto visit = visits_.find(feature);
    return visit == visits_.end() ? std::nullopt : std::optional(visit->second);
}

} // namespace orvane::gallery

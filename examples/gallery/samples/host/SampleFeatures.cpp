/*
 * Keeps the visits to features and a fixed set of sample features that take navigation targets by
 * their prefix. `SampleFeatures` makes the features once, in its constructor, and later calls look
 * them up, hand them out or set their callback. A target that a feature accepts goes to the main
 * navigator first and to `onNavigation` after that.
 */
#include "examples/gallery/samples/host/SampleFeatures.h"

#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {

std::optional<Date> SampleFeatureVisits::lastVisit(ProductFeatureIdentifiers feature) const {
    const std::lock_guard lock(mutex_);
    const auto visit = visits_.find(feature);
    return visit == visits_.end() ? std::nullopt : std::optional(visit->second);
}

void SampleFeatureVisits::setLastVisit(ProductFeatureIdentifiers feature, std::optional<Date> date) {
    {
        const std::lock_guard lock(mutex_);
        if (date)
            visits_[feature] = *date;
        else
            visits_.erase(feature);
    }
    // Sent once the lock is released: the mutex isn't recursive, so an observer that called
    // `lastVisit` from here would otherwise block for good.
    changes_->assign({});
}

SampleFeature::SampleFeature(ProductFeatureIdentifiers identifier, bool takesMessages)
    : identifier_(identifier), takesMessages_(takesMessages) {}

Ref<IPMIntegratorProtocol> SampleFeature::ipmIntegrator() {
    return takesMessages_ ? Ref<IPMIntegratorProtocol>(this) : nullptr;
}

bool SampleFeature::handleNavigation(const std::string& target) {
    offeredTargets.push_back(target);
    // The full stop belongs to the prefix: for "vpn", "vpn.connect" is taken, but "vpnx.connect"
    // is not.
    if (!target.starts_with(std::string(rawValue(identifier_)) + "."))
        return false;
    navigate({.route = target});
    invokeCallback(*this, onNavigation, target);
    return true;
}

SampleFeatures::SampleFeatures() {
    using enum ProductFeatureIdentifiers;
    for (const auto& [identifier, takesMessages] :
         {std::pair{antivirus, true}, {cleanup, false}, {firewall, true}, {vpn, true}})
        features_.push_back(make<SampleFeature>(identifier, takesMessages));
}

Ref<SampleFeature> SampleFeatures::feature(ProductFeatureIdentifiers identifier) const {
    for (const auto& feature : features_) {
        if (feature->identifier() == identifier)
            return feature;
    }
    return nullptr;
}

void SampleFeatures::setOnNavigation(const std::function<void(const std::string& route)>& onNavigation) {
    for (const auto& feature : features_)
        feature->onNavigation = onNavigation;
}

std::vector<Ref<ProductFeature>> SampleFeatures::registeredFeatures() const {
    return {features_.begin(), features_.end()};
}

} // namespace orvane::gallery

#pragma once

#include "host/Halvex/features/ProductFeaturesRegistrator.h"

#include <functional>
#include <map>
#include <mutex>

namespace orvane::gallery {

/// The sample's record of visits, in memory. Any thread.
class SampleFeatureVisits final : public Object, public FeatureVisitsStoring {
public:
    std::optional<Date> lastVisit(ProductFeatureIdentifiers feature) const override;
    void recordVisit(ProductFeatureIdentifiers feature) override { setLastVisit(feature, Date::now()); }
    /// None forgets the visits.
    void setLastVisit(ProductFeatureIdentifiers feature, std::optional<Date> date);
    RxObservable<>& changes() override { return *changes_; }

private:
    mutable std::mutex mutex_;
    std::map<ProductFeatureIdentifiers, Date> visits_;
    Ref<Observable<>> changes_ = make<Observable<>>();
};

/// A feature of the sample product whose routes all begin with its text form and a full stop, as "vpn.connect". It
/// sends the main navigator there.
class SampleFeature final : public Object,
                            public ProductFeature,
                            public IPMIntegratorProtocol,
                            public IPMNavigationHandling {
public:
    /// Without messages, the feature has no integrator.
    SampleFeature(ProductFeatureIdentifiers identifier, bool takesMessages);

    /// The targets that it was offered, taken or not.
    std::vector<std::string> offeredTargets;
    /// Runs with each target that it takes, once the main navigator was sent there.
    std::function<void(const std::string& route)> onNavigation;

    ProductFeatureIdentifiers identifier() const override { return identifier_; }
    Ref<IPMIntegratorProtocol> ipmIntegrator() override;
    Ref<IPMNavigationHandling> navigationHandler() override { return this; }
    bool handleNavigation(const std::string& target) override;

private:
    ProductFeatureIdentifiers identifier_;
    bool takesMessages_;
};

/// The features of the sample product: antivirus, firewall and VPN take messages, cleanup doesn't.
class SampleFeatures final : public Object, public ProductFeaturesRegistrator {
public:
    SampleFeatures();

    SampleFeatureVisits& visits() { return *visits_; }
    Ref<SampleFeature> feature(ProductFeatureIdentifiers identifier) const;
    /// Gives every feature the same `onNavigation`.
    void setOnNavigation(const std::function<void(const std::string& route)>& onNavigation);

    FeatureVisitsStoring& featureVisits() override { return *visits_; }
    std::vector<Ref<ProductFeature>> registeredFeatures() const override;

private:
    Ref<SampleFeatureVisits> visits_ = make<SampleFeatureVisits>();
    std::vector<Ref<SampleFeature>> features_;
};

} // namespace orvane::gallery

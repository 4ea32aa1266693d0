#pragma once

#include "host/Halvex/models/DashboardFeatureInfo.h"
#include "host/Halvex/navigation/ViewControllerClass.h"

namespace orvane {

/// Describes one product feature of the dashboard: the controllers of its sidebar entry and of its preview, its route
/// and the name it reports under. The host derives one class a feature and overrides the four getters.
///
/// Each controller is made on request and kept weakly, so that a request made while the last one is still alive
/// returns that one, whatever context it passes.
class DashboardInfoBase : public Object, public DashboardFeatureInfo {
public:
    DashboardInfoBase(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache);

    // Reading one that the subclass leaves alone is a programming error.

    /// Normally derived from `DashboardSectionViewControllerBase`.
    virtual ViewControllerClass sectionControllerClass() const;
    /// Normally one whose view is a `DashboardPreviewViewBase`.
    virtual ViewControllerClass previewControllerClass() const;
    /// For the host; the descriptor doesn't read it.
    virtual std::string featureRoute() const;
    virtual std::string reportingName() const;

    const Ref<SharedServicesProtocol>& services() const { return services_; }
    const Ref<DataStorageAccessProtocol>& cache() const { return cache_; }

    /// The live one, or a new one made with `parentContext` as it stands.
    Ref<NSViewController> createSectionController(const ViewControllerSetupContext& parentContext) override;
    /// The live one, or a new one whose route information is "L2.FeaturePreview." and the reporting name.
    Ref<NSViewController> createPreviewController(const ViewControllerSetupContext& parentContext);

private:
    static ViewControllerSetupContext contextForPreview(const ViewControllerSetupContext& parentContext,
                                                        const std::string& feature);

    Ref<SharedServicesProtocol> services_;
    Ref<DataStorageAccessProtocol> cache_;
    Weak<ViewControllerBase> sectionController_;
    Weak<ViewControllerBase> previewController_;
};

} // namespace orvane

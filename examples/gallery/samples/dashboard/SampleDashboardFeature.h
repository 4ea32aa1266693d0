#pragma once

#include "Orvane/dashboard/features/DashboardInfoBase.h"
#include "examples/gallery/samples/dashboard/SampleDashboard.h"

namespace orvane::gallery {

/// The descriptor of a sample feature. Its entry is a sidebar item, and its preview shows rows, cards and buttons.
class SampleDashboardFeature final : public DashboardInfoBase {
public:
    SampleDashboardFeature(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                           DashboardSample feature);

    const DashboardSample& feature() const { return feature_; }

    ViewControllerClass sectionControllerClass() const override;
    ViewControllerClass previewControllerClass() const override;
    std::string featureRoute() const override { return feature_.route; }
    std::string reportingName() const override { return feature_.reportingName; }

private:
    DashboardSample feature_;
};

} // namespace orvane::gallery

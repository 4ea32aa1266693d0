/*
 * Declares the controller that shows one sample feature as a sidebar entry.
 */
#pragma once

#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "examples/gallery/samples/dashboard/SampleDashboard.h"

namespace orvane::gallery {

/// The sidebar entry of a sample feature.
class SampleSectionController final : public DashboardSectionViewControllerBase {
public:
    SampleSectionController(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                            ViewControllerSetupContext context, DashboardSample feature);

protected:
    void loadView() override;

private:
    // Held by value, so the entry doesn't depend on the lifetime of the descriptor whose factory
    // made it.
    DashboardSample feature_;
};

} // namespace orvane::gallery

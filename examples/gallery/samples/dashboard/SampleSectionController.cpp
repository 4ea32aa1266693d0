/*
 * Makes the sidebar item of one sample when the view is loaded, filling it from the copy taken at
 * construction. The values are read just then, and nothing here updates the item afterwards.
 */
#include "examples/gallery/samples/dashboard/SampleSectionController.h"

#include "Orvane/dashboard/features/DashboardSectionItemView.h"

namespace orvane::gallery {

SampleSectionController::SampleSectionController(Ref<SharedServicesProtocol> sharedServices,
                                                 Ref<DataStorageAccessProtocol> localCache,
                                                 ViewControllerSetupContext context, DashboardSample feature)
    : DashboardSectionViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)),
      feature_(std::move(feature)) {}

void SampleSectionController::loadView() {
    const auto item = make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::leftSideBar);
    item->setIcon(feature_.icon);
    item->label()->setStringValue(feature_.name);
    item->setAccessibilityIdentifier("feature." + feature_.reportingName);
    // The flag is turned round because the badge is told when to hide: needsAttention set gives
    // setHidden(false).
    item->badgeView()->setHidden(!feature_.needsAttention);
    setView(item);
}

} // namespace orvane::gallery

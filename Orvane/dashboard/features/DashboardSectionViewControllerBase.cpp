/*
 * Gives a feature's dashboard entry its view and the application status, and ends its
 * subscriptions as it goes. A subclass fills the item through contentView, which relies on
 * loadView having set a view of the right class.
 */
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"

#include "host/Halvex/services/RequiredService.h"

namespace orvane {
DashboardSectionViewControllerBase::DashboardSectionViewControllerBase(Ref<SharedServicesProtocol> sharedServices,
                                                                       Ref<DataStorageAccessProtocol> localCache,
                                                                       ViewControllerSetupContext context)
    : ViewControllerBase(sharedServices, std::move(localCache), std::move(context)),
      appStatus_(requiredService(sharedServices->appStatus(), "application status")) {}

DashboardSectionViewControllerBase::~DashboardSectionViewControllerBase() {
    // Runs before this class's members are destroyed, so appStatus_ still exists, but after those
    // of a subclass: what is disposed here must not use them.
    disposables_.disposeAll();
}

void DashboardSectionViewControllerBase::loadView() {
    setView(make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::featuresSelector));
}

DashboardSectionItemView& DashboardSectionViewControllerBase::contentView() {
    // The cast also gives null for a null view, so that case ends in fatalError as well.
    auto* item = dynamic_cast<DashboardSectionItemView*>(view().get());
    if (!item)
        fatalError("The view of a dashboard section is not a DashboardSectionItemView");
    return *item;
}

} // namespace orvane

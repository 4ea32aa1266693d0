#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"

#include "platform/core/Diagnostics.h"

namespace orvane {
namespace {

Ref<ApplicationStatusProviding> requiredAppStatus(SharedServicesProtocol& sharedServices) {
    auto status = sharedServices.appStatus();
    if (!status)
        fatalError("The shared services have no application status");
    return status;
}

} // namespace

DashboardSectionViewControllerBase::DashboardSectionViewControllerBase(Ref<SharedServicesProtocol> sharedServices,
                                                                       Ref<DataStorageAccessProtocol> localCache,
                                                                       ViewControllerSetupContext context)
    : ViewControllerBase(sharedServices, std::move(localCache), std::move(context)),
      appStatus_(requiredAppStatus(*sharedServices)) {}

DashboardSectionViewControllerBase::~DashboardSectionViewControllerBase() {
    disposables_.disposeAll();
}

void DashboardSectionViewControllerBase::loadView() {
    setView(make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::featuresSelector));
}

DashboardSectionItemView& DashboardSectionViewControllerBase::contentView() {
    auto* item = dynamic_cast<DashboardSectionItemView*>(view().get());
    if (!item)
        fatalError("The view of a dashboard section is not a DashboardSectionItemView");
    return *item;
}

} // namespace orvane

#pragma once

#include "Orvane/dashboard/features/DashboardSectionItemView.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/services/ApplicationStatusProviding.h"

namespace orvane {

/// The controller of a feature's entry in the dashboard, whose view is a `DashboardSectionItemView` in the feature
/// selector's layout. The host derives one a feature, fills the item and drives it from its own state.
///
/// - Shows: its `DashboardSectionItemView`.
/// - States: those of its item, which the host drives.
/// - Keys: those of its item.
/// - Accessibility: that of its item.
/// - Reports: what the host's subclass reports.
/// - Owner: the feature's `DashboardInfoBase`, which caches it weakly; the dashboard shows it.
class DashboardSectionViewControllerBase : public ViewControllerBase {
public:
    /// The shared services must have the application status.
    DashboardSectionViewControllerBase(Ref<SharedServicesProtocol> sharedServices,
                                       Ref<DataStorageAccessProtocol> localCache, ViewControllerSetupContext context);
    ~DashboardSectionViewControllerBase() override;

    /// The view, loaded if need be. A view of another class is a programming error.
    virtual DashboardSectionItemView& contentView();

    const Ref<ApplicationStatusProviding>& appStatus() const { return appStatus_; }
    /// Emptied as the controller goes.
    DisposablesHolder& disposables() { return disposables_; }

protected:
    void loadView() override;

private:
    DisposablesHolder disposables_;
    Ref<ApplicationStatusProviding> appStatus_;
};

} // namespace orvane

#pragma once

#include "Orvane/features/apps/ORVCloseAppSheetView.h"
#include "Orvane/features/apps/ORVCloseAppsSheetDataSource.h"
#include "Orvane/features/apps/ORVCloseAppsSheetDelegate.h"
#include "host/Halvex/apps/AppTerminating.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// Asks the person which running applications may be closed, all ticked at first, and has the host close them.
///
/// It ends itself with 0 for Cancel while nothing is being closed, and with 1 once closing is over; the host then
/// reads `notTerminatedApps`. Applications that are still running afterwards are listed again, unticked, for another
/// try. While the host works, Cancel reads Stop and asks it to stop.
///
/// - Shows: its `ORVCloseAppSheetView`.
/// - States: choosing, closing, or listing what is still running.
/// - Keys: those of its view.
/// - Accessibility: a sheet.
/// - Reports: its view as it loads, and its buttons' clicks, through `Reporting`; its end as return code 0 or 1.
/// - Owner: the window that presents it as a sheet.
class ORVCloseAppsSheet final : public NSViewController {
public:
    explicit ORVCloseAppsSheet(Reporting reporting);
    ~ORVCloseAppsSheet() override;

    /// Once, before the sheet is shown.
    void setData(std::string title, std::string subtitle, const AppsToTerminate& apps, Ref<AppTerminating> terminator);
    /// Those that were not ticked at the last Close apps.
    AppsToTerminate notTerminatedApps() const;

    const Ref<ORVCloseAppsSheetDataSource>& dataSource() const { return dataSource_; }
    bool isTerminatingApps() const { return isTerminatingApps_; }
    /// Loads the view.
    ORVCloseAppSheetView& sheetView();

protected:
    void loadView() override;
    void viewDidAppear() override;

private:
    void resortAndReload();
    void closeApps(BRXStatefulView& button);
    void cancel(BRXStatefulView& button);
    void terminationEnded(const AppsToTerminate& stillRunning);

    Ref<AppTerminating> terminator_;
    std::vector<Ref<AppItem>> notTerminated_;
    std::optional<Disposable> cancelTermination_;
    Ref<Promise<AppsToTerminate>> terminationPromise_;
    bool isTerminatingApps_ = false;
    Ref<ORVCloseAppsSheetDataSource> dataSource_ = make<ORVCloseAppsSheetDataSource>();
    Ref<ORVCloseAppsSheetDelegate> delegate_;
    Reporting reporting_;
};

} // namespace orvane

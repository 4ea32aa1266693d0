/*
 * Runs the close-applications dialogue from the list of applications to the sheet's return code.
 * `setData` must come first: it fills the data source that the table reads and stores the
 * terminator that `closeApps` needs. `closeApps` splits the rows into ticked and unticked, hands
 * the ticked ones to the terminator and waits on the main queue for `terminationEnded`, which
 * either ends the sheet or lists the rest again. `isTerminatingApps_` decides meanwhile whether
 * `cancel` stops the work or closes the sheet.
 */
#include "Orvane/features/apps/ORVCloseAppsSheet.h"

#include "Orvane/foundation/extensions/HostExtensions.h"
#include "Orvane/foundation/views/ViewIdentifiers.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/text/Strings.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat rowHeight = 48, columnSpacing = 12;

} // namespace

// `delegate_` is declared before `reporting_` and so is initialised first, while the parameter is
// still whole; swapping the two members would make it read a moved-from value.
ORVCloseAppsSheet::ORVCloseAppsSheet(Reporting reporting)
    : delegate_(make<ORVCloseAppsSheetDelegate>(reporting.appended("tbl.apps"),
                                                ORVCloseAppsSheetDelegate::columnDescriptors(), columnSpacing)),
      reporting_(std::move(reporting)) {}

ORVCloseAppsSheet::~ORVCloseAppsSheet() {
    // An abandoned sheet stops what it started.
    if (cancelTermination_)
        cancelTermination_->dispose();
}

ORVCloseAppSheetView& ORVCloseAppsSheet::sheetView() {
    return dynamic_cast<ORVCloseAppSheetView&>(*view());
}

void ORVCloseAppsSheet::loadView() {
    // The buttons are wired through this local view, because `sheetView` asks for `view()`, which
    // would start loading again before `setView` has run.
    const auto view = make<ORVCloseAppSheetView>();
    setAccessibilityIdentifier(*view, reporting_);
    view->cancelButton()->actionBlock = weakly(this, &ORVCloseAppsSheet::cancel);
    view->confirmButton()->actionBlock = weakly(this, &ORVCloseAppsSheet::closeApps);
    setView(view);
}

void ORVCloseAppsSheet::viewDidAppear() {
    NSViewController::viewDidAppear();
    reporting_.reportScreenView();
}

void ORVCloseAppsSheet::setData(std::string title, std::string subtitle, const AppsToTerminate& apps,
                                Ref<AppTerminating> terminator) {
    terminator_ = std::move(terminator);
    sheetView().titleLabel()->setStringValue(std::move(title));
    sheetView().subtitleLabel()->setStringValue(std::move(subtitle));
    AppsToTerminate sorted = apps;
    // This order survives only between names that the localized comparison in `resortAndReload`
    // finds equal, since that sort is stable too.
    std::ranges::stable_sort(
        sorted, [](const auto& first, const auto& second) { return displayName(*first) < displayName(*second); });
    dataSource_->apps.clear();
    for (const auto& app : sorted) {
        const auto item = make<AppItem>(app);
        item->setSelected(true);
        dataSource_->apps.push_back(item);
    }
    sheetView().tableView()->setup(dataSource_, delegate_, rowHeight, nullptr);
    resortAndReload();
}

AppsToTerminate ORVCloseAppsSheet::notTerminatedApps() const {
    AppsToTerminate apps;
    for (const auto& item : notTerminated_)
        apps.push_back(item->data());
    return apps;
}

void ORVCloseAppsSheet::resortAndReload() {
    std::ranges::stable_sort(dataSource_->apps, [](const auto& first, const auto& second) {
        return std::is_lt(localizedStandardCompare(displayName(*first->data()), displayName(*second->data())));
    });
    sheetView().tableView()->reloadData();
}

void ORVCloseAppsSheet::closeApps(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    std::vector<Ref<AppItem>> chosen, others;
    for (const auto& item : dataSource_->apps)
        (item->isSelected() ? chosen : others).push_back(item);
    // With nothing ticked there is nothing to wait for: all applications count as not terminated,
    // and the sheet still ends with OK, not with cancel.
    if (chosen.empty()) {
        notTerminated_ = dataSource_->apps;
        brxDismissSelfAsSheet(*this, NSModalResponse::OK);
        return;
    }
    notTerminated_ = std::move(others);
    sheetView().showClosing(static_cast<int>(chosen.size()));
    // Set before the terminator is called, so that from here on the other button stops the work
    // and leaves the sheet open.
    isTerminatingApps_ = true;

    AppsToTerminate apps;
    for (const auto& item : chosen)
        apps.push_back(item->data());
    if (!terminator_)
        fatalError("The sheet closes applications only once it has its data");
    AppTerminating::Termination termination = terminator_->terminate(apps);
    terminationPromise_ = termination.stillRunning;
    cancelTermination_ = std::move(termination.cancellation);
    if (terminationPromise_) {
        terminationPromise_->onCompletion(DispatchQueue::main(),
                                          weakly(this, [this](const Result<AppsToTerminate>& result) {
                                              terminationEnded(result.value() ? *result.value() : AppsToTerminate{});
                                          }));
    }
}

void ORVCloseAppsSheet::cancel(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    if (isTerminatingApps_) {
        if (cancelTermination_)
            cancelTermination_->dispose();
        return;
    }
    brxDismissSelfAsSheet(*this, NSModalResponse::cancel);
}

void ORVCloseAppsSheet::terminationEnded(const AppsToTerminate& stillRunning) {
    sheetView().showIdle();
    isTerminatingApps_ = false;
    if (stillRunning.empty()) {
        brxDismissSelfAsSheet(*this, NSModalResponse::OK);
        return;
    }
    // The rows left unticked come back together with new, unticked items for what is still
    // running. With five applications, three of them ticked and one of those still running, the
    // list now has 2 + 1 = 3 rows.
    std::vector<Ref<AppItem>> items = notTerminated_;
    for (const auto& app : stillRunning)
        items.push_back(make<AppItem>(app));
    dataSource_->apps = std::move(items);
    resortAndReload();
}

} // namespace orvane

#pragma once

#include "Orvane/features/networks/ORVTrustedNetworksDataSource.h"
#include "Orvane/features/networks/ORVTrustedNetworksDelegate.h"
#include "Orvane/features/networks/TrustedNetworksSheetView.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/networks/HXNetworkManagerProtocol.h"
#include "host/Halvex/networks/HXNetworkTrackerProtocol.h"
#include "host/Halvex/reactive/DisposablesHolder.h"

namespace orvane {

/// Shows and edits the host's list of trusted Wi-Fi networks: the networks the computer is connected to, with a button
/// that trusts them, and a table of the trusted ones, sorted by name, each with a Remove button.
///
/// It keeps no list of its own. It follows the manager's networks and the tracker's connections, and sends each
/// change to the manager at once. As a sheet it ends only through Close, with -1000; in place it never closes.
///
/// - Shows: its `TrustedNetworksSheetView`.
/// - States: those of its networks, as the host's models publish them.
/// - Keys: those of its view.
/// - Accessibility: that of its view.
/// - Reports: its view as it loads, and each click of Close, trust and Remove, through `Reporting`; each change to the
///   manager.
/// - Owner: the window that presents it as a sheet, or the screen that embeds it.
class ORVTrustedNetworksSheet final : public ViewControllerBase {
public:
    ORVTrustedNetworksSheet(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                            const ViewControllerSetupContext& context, Ref<HXNetworkManagerProtocol> manager,
                            Ref<HXNetworkTrackerProtocol> tracker, bool inPlace);
    ~ORVTrustedNetworksSheet() override;

    const Reporting& reporting() const { return reporting_; }
    const Ref<ORVTrustedNetworksDataSource>& dataSource() const { return dataSource_; }
    const Ref<ORVTrustedNetworksDelegate>& delegate() const { return delegate_; }
    bool inPlace() const { return inPlace_; }
    /// Loads the view.
    TrustedNetworksSheetView& sheetView();

protected:
    void loadView() override;
    void viewDidAppear() override;

private:
    void trustedNetworksChanged(const HXNetworks& networks);
    void connectedNetworksChanged(const HXNetworks& connected);
    void sortChanged(bool ascending);
    void close(BRXStatefulView& button);
    void trust(BRXStatefulView& button, const HXNetworks& connected);

    Reporting reporting_;
    DisposablesHolder disposables_;
    Ref<ORVTrustedNetworksDelegate> delegate_;
    Ref<ORVTrustedNetworksDataSource> dataSource_ = make<ORVTrustedNetworksDataSource>();
    Ref<HXNetworkManagerProtocol> manager_;
    Ref<HXNetworkTrackerProtocol> tracker_;
    bool inPlace_;
};

} // namespace orvane

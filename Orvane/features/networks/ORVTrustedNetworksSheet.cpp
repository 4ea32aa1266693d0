/*
 * Feeds the screen from two host observables, the manager's networks and the tracker's connected
 * networks. Loading the view builds the table and subscribes to both on the main queue; each
 * callback then updates the shared data source or the connected box and reloads the table where
 * needed. Sorting goes the same way: the header publishes a sort, the data source is reordered and
 * the table reloaded. Trust sends its request to the manager and leaves the rows alone until the
 * manager's networks change.
 */
#include "Orvane/features/networks/ORVTrustedNetworksSheet.h"

#include "Orvane/foundation/views/ViewIdentifiers.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat rowHeight = 40, columnSpacing = 8;

// Matches with isSameNetwork, not by pointer, so two objects that stand for one network count as
// equal. An empty list gives false.
bool isAmong(const HXNetworkProtocol& network, const HXNetworks& networks) {
    return std::ranges::any_of(networks, [&](const auto& other) { return isSameNetwork(network, *other); });
}

} // namespace

ORVTrustedNetworksSheet::ORVTrustedNetworksSheet(Ref<SharedServicesProtocol> sharedServices,
                                                 Ref<DataStorageAccessProtocol> localCache,
                                                 const ViewControllerSetupContext& context,
                                                 Ref<HXNetworkManagerProtocol> manager,
                                                 Ref<HXNetworkTrackerProtocol> tracker, bool inPlace)
    : ViewControllerBase(sharedServices, std::move(localCache), context),
      reporting_(*sharedServices, context.routeInfo),
      delegate_(make<ORVTrustedNetworksDelegate>(nullptr, reporting_.appended("tbl.networks"),
                                                 ORVTrustedNetworksDelegate::columnDescriptors(), columnSpacing)),
      manager_(std::move(manager)), tracker_(std::move(tracker)), inPlace_(inPlace) {
    // Members are initialised in declaration order, so manager_ is not set yet while delegate_ is
    // built with a null operator. By now the manager parameter has been moved from, so the member
    // has to be used.
    delegate_->setOperator(manager_);
}

ORVTrustedNetworksSheet::~ORVTrustedNetworksSheet() {
    disposables_.disposeAll();
}

// The cast is to a reference, so a view of another type throws std::bad_cast instead of giving
// null.
TrustedNetworksSheetView& ORVTrustedNetworksSheet::sheetView() {
    return dynamic_cast<TrustedNetworksSheetView&>(*view());
}

void ORVTrustedNetworksSheet::loadView() {
    const auto view = make<TrustedNetworksSheetView>(inPlace_);
    setAccessibilityIdentifier(*view, reporting_);
    // Set before anything subscribes, because the callbacks below reach their controls through
    // sheetView().
    setView(view);

    const auto header = delegate_->makeHeaderView();
    view->tableview()->setup(dataSource_, delegate_, rowHeight, header);
    view->cancelButton()->actionBlock = weakly(this, &ORVTrustedNetworksSheet::close);

    // The two subscriptions may deliver in either order. If the connections come first, there are
    // no rows to mark yet and the rows built later read the tracker's value themselves. If the
    // trusted networks come first, their flags are already right and the other callback finds
    // nothing to change.
    disposables_.append(manager_->networks()->observe(ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
                                                      weakly(this, &ORVTrustedNetworksSheet::trustedNetworksChanged)));
    disposables_.append(
        tracker_->connectedNetworks()->observe(ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
                                               weakly(this, &ORVTrustedNetworksSheet::connectedNetworksChanged)));
    // Observed before sortBy() is called below, so that the initial sort can reach sortChanged()
    // too. A null sort, or one on another column, is ignored.
    disposables_.append(header->sortedBy()->observe(weakly(this, [this](const auto& sort) {
        if (sort && sort->tag == RVOTableColumnTag::location)
            sortChanged(sort->order == ORVListOrder::ascending);
    })));
    header->sortBy(RVOTableColumnTag::location);
}

void ORVTrustedNetworksSheet::viewDidAppear() {
    ViewControllerBase::viewDidAppear();
    reporting_.reportScreenView();
}

// Rebuilds all rows from the full list. With A and C trusted, B not, and only C connected, the
// rows are A (not connected) and C (connected). The new items arrive in the manager's order, so
// they must be sorted before the reload.
void ORVTrustedNetworksSheet::trustedNetworksChanged(const HXNetworks& networks) {
    const HXNetworks connected = tracker_->connectedNetworks()->value();
    std::vector<Ref<ORVTrustedNetworksDataSourceItem>> items;
    for (const auto& network : networks) {
        if (network->isTrusted())
            items.push_back(make<ORVTrustedNetworksDataSourceItem>(network, isAmong(*network, connected)));
    }
    dataSource_->data = std::move(items);
    dataSource_->sort();
    sheetView().tableview()->reloadData();
}

void ORVTrustedNetworksSheet::connectedNetworksChanged(const HXNetworks& connected) {
    // With no connection there is nothing to trust, so the button is disabled even where trusting
    // is allowed.
    const bool trustAllowed = !connected.empty() && !tracker_->trustDisabled();
    ORVConnectedNetworksView& box = *sheetView().connectedView();
    box.update(connected);
    box.cta()->setEnabled(trustAllowed);
    // The block copies the list, so a click trusts the networks that the box shows. It is replaced
    // on each change, together with the box's content.
    box.cta()->actionBlock = weakly(this, [this, connected](BRXStatefulView& button) { trust(button, connected); });

    // Items are kept and only their flags flipped, so a connection change that touches no trusted
    // network costs no reload.
    bool changed = false;
    for (const auto& item : dataSource_->data) {
        const bool isConnected = isAmong(*item->network(), connected);
        if (isConnected != item->connected()) {
            item->setConnected(isConnected);
            changed = true;
        }
    }
    // The names stay the same, and so does the order.
    if (changed)
        sheetView().tableview()->reloadData();
}

void ORVTrustedNetworksSheet::sortChanged(bool ascending) {
    dataSource_->sortAscending = ascending;
    dataSource_->sort();
    sheetView().tableview()->reloadData();
}

void ORVTrustedNetworksSheet::close(BRXStatefulView& button) {
    reporting_.reportButtonClick(button);
    brxDismissSelfAsSheet(*this, NSModalResponse::stop);
}

void ORVTrustedNetworksSheet::trust(BRXStatefulView& button, const HXNetworks& connected) {
    reporting_.reportButtonClick(button);
    // The new list comes back through the manager's networks, whatever the outcome.
    manager_->setTrusted(true, connected);
}

} // namespace orvane

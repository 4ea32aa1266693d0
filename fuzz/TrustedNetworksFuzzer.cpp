// Networks from outside, with any names, through the trusted networks table and the box of those connected.

#include "Orvane/features/networks/ORVTrustedNetworksSheet.h"
#include "Orvane/features/networks/ORVTrustedNetworksTableCellView.h"
#include "examples/gallery/samples/host/SampleNetworks.h"
#include "fuzz/HostedStage.h"
#include "platform/core/text/OutsideText.h"

namespace {

using namespace orvane;
using fuzzing::expect;
using fuzzing::expectShownOnOneLine;

// The sheet's initializer takes `manager` and `tracker`, so these have to be declared before
// `sheet`.
struct Networks : fuzzing::HostedStage {
    Ref<gallery::SampleNetworkManager> manager = make<gallery::SampleNetworkManager>();
    Ref<gallery::SampleNetworkTracker> tracker = make<gallery::SampleNetworkTracker>();
    Ref<ORVTrustedNetworksSheet> sheet = host->makeController<ORVTrustedNetworksSheet>(
        Ref<HXNetworkManagerProtocol>(manager), Ref<HXNetworkTrackerProtocol>(tracker), false);

    Networks() {
        stage.window().setContentViewController(sheet);
        stage.settle();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // One sheet serves all inputs. The row check below therefore relies on `publish` replacing the
    // networks that an earlier input left.
    static Networks* const networks = new Networks; // Lives as long as the process, as a host's window would.
    FuzzedDataProvider data(bytes, size);
    HXNetworks published, connected;
    const auto count = data.ConsumeIntegralInRange(1, 4);
    for (int index = 0; index < count; ++index) {
        // The identifiers differ ("id-0", "id-1"), while names may repeat or be empty.
        const Ref<HXNetworkProtocol> network =
            make<gallery::SampleNetwork>("id-" + std::to_string(index), fuzzing::outsideText(data, 128), true);
        published.push_back(network);
        // Those connected are some of the published objects themselves, perhaps none, and the box
        // has to pass its checks even then.
        if (data.ConsumeBool())
            connected.push_back(network);
    }
    networks->manager->publish(published);
    networks->tracker->connect(connected);
    // Both changes have to reach the views before anything is read from them.
    networks->stage.settle();

    NSTableView& table = *networks->sheet->sheetView().tableview()->tableView();
    expect(table.numberOfRows() == count, "each network has its row");
    for (int row = 0; row < table.numberOfRows(); ++row) {
        // A row without a view of this type gives null and is passed over.
        auto* cell = dynamic_cast<ORVTrustedNetworksTableCellView*>(table.viewAtRow(row));
        if (!cell)
            continue;
        expectShownOnOneLine(cell->nameLabel()->stringValue(), outsideText::lineLimit);
        expectShownOnOneLine(cell->accessibilityLabel(), outsideText::lineLimit);
        expect(cell->nameLabel()->frame().height() <= cell->frame().height(), "a name stays within its row");
    }
    const std::string box = networks->sheet->sheetView().connectedView()->nameField()->stringValue();
    fuzzing::expectOneLine(box, "the names connected show on one line");
    fuzzing::expectReordersNothingAround(box, "the names connected reorder nothing around them");
    // `size()` counts bytes, and a character of UTF-8 takes up to four. The limit goes by the
    // networks published, not those connected: with three published it is 12 * (lineLimit + 8)
    // bytes.
    expect(box.size() <= 4 * static_cast<std::size_t>(count) * (outsideText::lineLimit + 8),
           "what is shown of long names is bounded");
    return 0;
}

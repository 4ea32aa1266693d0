// The paths being scanned, from outside, through each brand's scanning screen and progress block.

#include "Orvane/scanning/screens/ScreenViewForScanning.h"
#include "examples/gallery/samples/host/SampleBrands.h"
#include "fuzz/ShownText.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/core/text/OutsideText.h"

namespace {

using namespace orvane;
using fuzzing::expect;

void expectEveryLabelOnOneLine(NSView& view) {
    if (auto* field = dynamic_cast<NSTextField*>(&view))
        fuzzing::expectShownOnOneLine(field->stringValue(), outsideText::lineLimit);
    for (const auto& subview : view.subviews())
        expectEveryLabelOnOneLine(*subview);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static fuzzing::Stage* const stage = new fuzzing::Stage; // Lives as long as the process, as a host's window would.
    FuzzedDataProvider data(bytes, size);
    gallery::setupBrand(data.ConsumeBool() ? BRXBrand::brenva : BRXBrand::quorl);
    const std::string activity = fuzzing::outsideText(data, 256);
    const std::string detail = fuzzing::outsideText(data, 256);
    const bool isWholeScreen = data.ConsumeBool();
    const auto [view, scanning] = isWholeScreen ? [] {
        auto screen = ScreenViewForScanning::create();
        return ScreenViewForScanning::Display<ScanProgressViewProtocol>{screen.view, screen.scanning};
    }()
                                                : ScreenViewForScanning::createSmartScanProgressView();
    stage->show(view);
    // Before the first layout, and again once the labels have their widths.
    for (int pass = 0; pass < 2; ++pass) {
        scanning->setCurrentActivityWithPath(activity);
        scanning->setCurrentActivityDetailWithPath(detail);
        stage->settle();
        expectEveryLabelOnOneLine(*view);
    }
    stage->show(make<NSView>());
    return 0;
}

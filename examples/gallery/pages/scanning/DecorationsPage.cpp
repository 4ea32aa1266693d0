#include "Orvane/scanning/animations/RVOCirclesView.h"
#include "Orvane/scanning/animations/RVOSonarLayer.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

class DecorationsPage final : public CataloguePage {
public:
    DecorationsPage()
        : CataloguePage("Scan decorations", "A sonar that pulses behind scanning content, and concentric circles.") {}

    /// The first pulse starts two and a half seconds in, and the picture is taken well into it.
    TimeInterval screenshotDelay() const override { return 3; }

private:
    void viewDidLoad() override {
        // The pulse grows to 650 across; the last of it, faded almost away, is cut off.
        const auto stage = views::make(620, 620);
        setLayerMaskToBounds(*stage, true);
        stage->layer()->addSublayer(sonar_);
        sonar_->start();
        // The button says what a click shows next.
        const auto toggle = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Pulse as critical",
            .style = BRXComponentType::Control::Style::secondary,
            .action = weakly(this, [this](BRXStatefulView& sender) {
                using enum RVOSonarLayer::PulseTypes;
                const bool toCritical = sonar_->pulseType() == normal;
                sonar_->setPulseType(toCritical ? critical : normal);
                static_cast<BRXTextButton&>(sender).setStringValue(toCritical ? "Pulse as usual" : "Pulse as critical");
            })});

        const auto circles = make<RVOCirclesView>();
        std::vector<Ref<RVOCirclesViewCircleSettings>> list;
        for (const auto& [radius, opacity] : {std::pair(60.0, 1.0), {110.0, 0.7}, {160.0, 0.45}})
            list.push_back(make<RVOCirclesViewCircleSettings>(radius, opacity));
        circles->setCircles(std::move(list));
        addSizeConstraints(*circles, 360, 360);
        circles->setNeedsDisplay();
        // Side by side, each in the room it needs.
        addSection("Sonar and circles", row({column({stage, toggle}, 16), circles}, 16));
    }

    Ref<RVOSonarLayer> sonar_ = make<RVOSonarLayer>();
};

const PageRegistration<DecorationsPage> registration({.name = "scanning/decorations", .title = "Scan decorations"});

} // namespace
} // namespace orvane::gallery

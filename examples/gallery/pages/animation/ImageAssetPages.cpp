/*
 * Shows one page class twice, with the host's animation setting on and off, so that the same calls
 * can be compared. Every operation on a view, from setting its asset to a click on a button, goes
 * through perform, which puts the setting in place for that one call. The setting belongs to the
 * host as a whole and not to a view, so it is switched on again straight afterwards.
 */
#include "Orvane/animation/ORVImageAssetView.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

/// The same calls with the host's animation setting on or off.
class ImageAssetPage final : public CataloguePage {
public:
    explicit ImageAssetPage(bool animates)
        : CataloguePage(animates ? "Image asset view" : "Animations switched off",
                        animates ? "A named asset of the bundle, played or run to a progress."
                                 : "Each run shows the frame it would end on, which needs no graphics driver."),
          animates_(animates) {}

private:
    void viewDidLoad() override {
        NSViews stops;
        // The first entry spells out std::pair because the list takes its element type from it;
        // the bare braces that follow have no type of their own.
        for (const auto& [caption, progress] :
             {std::pair("First frame", 0.0), {"30%", 0.3}, {"60%", 0.6}, {"Last frame", 1.0}})
            stops.push_back(
                captioned(makeView([progress = progress](auto& view) { view.animateEaseOut(progress, 1); }), caption));
        addSection("Run to a progress", row(stops, 48));

        const auto driven = makeView([](auto& view) { view.animateConstant(0.5); });
        // This lambda is called only while viewDidLoad runs, so it may capture by reference. The
        // action inside runs at a later click, so it takes the view and the operation by value.
        // All four buttons drive the same view.
        const auto button = [&](std::string title, const std::function<void(ORVImageAssetView&)>& operation) {
            return make<BRXTextButton>(BRXTextButton::Settings{
                .title = std::move(title),
                .style = BRXComponentType::Control::Style::secondary,
                .action = weakly(this, [this, driven, operation](auto&) { perform(*driven, operation); })});
        };
        addSection("Driven by the host",
                   row({driven, button("Empty", [](auto& view) { view.animateLinear(0, 0.6); }),
                        button("Half", [](auto& view) { view.animateEaseOut(0.5, 0.6); }),
                        button("Full", [](auto& view) { view.animateConstant(1); }), button("Loop", [](auto& view) {
                            view.setAnimation("protection", AIRepeatMode::indefinetly, true, 0);
                        })}));
    }

    Ref<ORVImageAssetView> makeView(const std::function<void(ORVImageAssetView&)>& operation) const {
        auto view = make<ORVImageAssetView>();
        // The asset comes first, since the operation that follows plays it.
        perform(*view, [](auto& fresh) { fresh.setAnimation("protection", AIRepeatMode::once, false, 0); });
        perform(*view, operation);
        return view;
    }

    void perform(ORVImageAssetView& view, const std::function<void(ORVImageAssetView&)>& operation) const {
        // Only what the operation does during its own call sees animates_; whatever it leaves for
        // later finds animations on.
        SampleHost::setAnimationsEnabled(animates_);
        operation(view);
        SampleHost::setAnimationsEnabled(true);
    }

    bool animates_;
};

const PageRegistration<ImageAssetPage> animated("animation/image-asset", true);
const PageRegistration<ImageAssetPage>
    switchedOff({.name = "animation/switched-off", .title = "Image asset, switched off"}, false);

} // namespace
} // namespace orvane::gallery

/*
 * Shows six lens animations at once, one for each look, in two rows of three with a button that
 * stops or starts them. The lenses are started as the view loads. The page keeps them in a list
 * beside the captioned views, and both the button and the screenshot go through that list.
 */
#include "Orvane/scanning/animations/LensAnimationView.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

class LensPage final : public CataloguePage {
public:
    LensPage()
        : CataloguePage("Lens", "A lens that wanders over a scan picture and shows what lies under it, in the six "
                                "looks of the kinds of scan.") {}

    // Asks all lenses to run, whether or not the button has stopped them before.
    void prepareForScreenshot() override {
        for (const auto& lens : lenses_)
            lens->startLensAnimation();
    }

private:
    void viewDidLoad() override {
        const std::pair<LensKind, const char*> looks[] = {
            {LensKind::advanced, "Advanced"}, {LensKind::deep, "Deep"},         {LensKind::performance, "Performance"},
            {LensKind::drive, "Drive"},       {LensKind::targeted, "Targeted"}, {LensKind::definitions, "Definitions"},
        };
        NSViews shown;
        // The caption wraps the lens in another view, so the lens itself is stored separately to
        // be reached later.
        for (const auto& [kind, name] : looks) {
            const auto lens = make<LensAnimationView>();
            lens->setLensKind(kind);
            lens->startLensAnimation();
            lenses_.push_back(lens);
            shown.push_back(captioned(lens, name));
        }
        const auto toggle = make<BRXTextButton>(
            BRXTextButton::Settings{.title = "Stop or start",
                                    .style = BRXComponentType::Control::Style::secondary,
                                    .action = weakly(this, [this](auto&) {
                                        // Each lens goes by its own state, so if some run and
                                        // others don't, a click swaps them.
                                        for (const auto& lens : lenses_)
                                            lens->isRunning() ? lens->stopLensAnimation() : lens->startLensAnimation();
                                    })});
        // The rows pick the views by index and count on exactly six looks. A seventh would be
        // built and started, but not shown until it is added here.
        addSection(
            "Looks",
            column({row({shown[0], shown[1], shown[2]}, 24), row({shown[3], shown[4], shown[5]}, 24), toggle}, 16));
    }

    std::vector<Ref<LensAnimationView>> lenses_;
};

const PageRegistration<LensPage> registration("scanning/lens");

} // namespace
} // namespace orvane::gallery

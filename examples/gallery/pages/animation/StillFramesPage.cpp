/*
 * Shows single frames of a sample animation as plain pictures, without an animation view. Each
 * progress is turned into a frame index, the asset gives the address of that frame's file, and an
 * image view of the asset's size shows it.
 */
#include "AnimatedImage/AIFrameIndex.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/animation/SampleAnimations.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "platform/views/NSImageView.h"

namespace orvane::gallery {
namespace {

class StillFramesPage final : public CataloguePage {
public:
    StillFramesPage()
        : CataloguePage("Animations switched off",
                        "A frame's file is shown as a still picture, which needs no graphics driver.") {}

private:
    void viewDidLoad() override {
        const auto asset = sampleAnimations::protection();
        const auto still = [&](std::string caption, double progress) {
            // Progress times the count can reach the count itself: of 50 frames, 0.3 gives 15, but
            // 1 gives 50, where the last index is 49. Hence the limit.
            const auto index =
                limitedFrameIndex(progress * static_cast<double>(asset->frameCount()), asset->frameCount());
            // This needs an asset whose frames are files, as value() has nothing to return for a
            // frame without an address.
            const auto view = make<NSImageView>(NSImage::fromFile(asset->url(index).value().path()));
            addSizeConstraints(*view, asset->width(), asset->height());
            return captioned(view, std::move(caption));
        };
        addSection("In place of a run, the frame it ends on",
                   row({still("First frame", 0), still("30%", 0.3), still("60%", 0.6), still("Last frame", 1)}, 48));
    }
};

const PageRegistration<StillFramesPage> registration("animation/switched-off");

} // namespace
} // namespace orvane::gallery

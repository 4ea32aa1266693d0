/*
 * Moves a simulated clock and checks which frame an image asset view shows. Each test places a
 * fresh view, gives it an asset with setAnimation and lets time pass, so the expected index
 * follows from the elapsed seconds. With animations enabled the index comes from the animation
 * view inside; with them disabled a still image takes its place and is compared with the asset's
 * own frame files.
 */
#include "AnimatedImage/AIAnimationView.h"
#include "Orvane/animation/ORVImageAssetView.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

/// The bundle's "protection" has 48 frames of 128 points, at 30 a second.
class ImageAssetView : public HostTest {
protected:
    ImageAssetView() { place(view); }

    std::int64_t frame() { return findAll<AIAnimationView>(*view).at(0)->currentFrameIndex(); }
    Ref<NSImageView> imageView() { return findAll<NSImageView>(*view).at(0); }

    Ref<ORVImageAssetView> view = make<ORVImageAssetView>();
};

TEST_F(ImageAssetView, StartsAfterItsDelayUnlessALaterCallComesFirst) {
    view->setAnimation("protection", AIRepeatMode::once, true, 1);
    advance(0.99);
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(view->frame().size, (CGSize{128, 128}));
    // The 48 frames last 1.6 seconds, so 2.99 seconds after the delayed start the run rests on its
    // last frame.
    advance(3);
    EXPECT_EQ(frame(), 47);

    view->setAnimation("protection", AIRepeatMode::indefinetly, true, 1);
    // This call cancels the start still waiting from the call before: 1.5 seconds outlast that
    // delay of 1, yet frame 0 stays.
    view->setAnimation("protection", AIRepeatMode::once, false, 0);
    advance(1.5);
    EXPECT_EQ(frame(), 0);
}

TEST_F(ImageAssetView, RunsToAProgressAndCompletesOnceEvenWhenCutShort) {
    int completions = 0;
    view->animateConstant(1, [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "there is no asset";

    view->setAnimation("protection", AIRepeatMode::once, false, 0);
    view->animateConstant(0.5, [&] { ++completions; });
    // Half of the 1.6 seconds is 0.8, so 0.7 falls short of the end and another 0.2 passes it.
    advance(0.7);
    EXPECT_EQ(completions, 1);
    advance(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(frame(), 23.5, 0.5);

    view->animateEaseOut(1, 5, [&] { ++completions; });
    view->setImage(nullptr);
    EXPECT_FALSE(imageView()->isHidden());
    // The image cuts the run short; waiting past its 5 seconds would reveal a second completion.
    advance(6);
    EXPECT_EQ(completions, 3);
}

TEST_F(ImageAssetView, WithoutAnimationsEachRunShowsItsLastFrameAtOnce) {
    gallery::SampleHost::setAnimationsEnabled(false);
    const auto asset = SharedAnimatedAsset("protection").load();
    const auto shows = [&](int index) {
        return imageView()->image()->cgImage() == NSImage::fromFile(asset->url(index)->path())->cgImage();
    };
    view->setAnimation("protection", AIRepeatMode::indefinetly, true, 0);
    settle();
    EXPECT_TRUE(shows(47));
    EXPECT_EQ(view->frame().size, (CGSize{128, 128}));

    // Progress is held between 0 and 1, so -3 gives the first frame and 1e300 the last.
    for (const auto& [progress, index] : {std::pair(0.5, 24), {-3.0, 0}, {1e300, 47}}) {
        bool isComplete = false;
        view->animateLinear(progress, 9, [&] { isComplete = true; });
        EXPECT_TRUE(isComplete && shows(index)) << progress;
    }
    EXPECT_TRUE(findAll<AIAnimationView>(*view).empty());

    view->setAnimation("../Orvane.bundle/protection", AIRepeatMode::once, true, 0);
    EXPECT_FALSE(imageView()->image());
}

} // namespace
} // namespace orvane

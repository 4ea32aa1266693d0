/*
 * Switches between two stacked subviews, one for still images and one for animations, and hides
 * the one not in use. The animation view is made only when first needed and animations are
 * enabled; otherwise a frame's file goes into the image view. setAnimation loads the asset that
 * the later calls work on. The ease-out, linear and constant runs all end in animateAbsolute.
 */
#include "Orvane/animation/ORVImageAssetView.h"

#include "AnimatedImage/AIAnimatedImage.h"
#include "AnimatedImage/AIAnimationView.h"
#include "AnimatedImage/animations/AIAbsoluteAnimation.h"
#include "AnimatedImage/animations/AIConstantAnimation.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/services/ORVAnimationSettings.h"

namespace orvane {
namespace {

// Asked anew on each call, so a change of the host's setting counts from the next operation. The
// host must set the shared settings before the first animation.
bool areAnimationsEnabled() {
    const auto settings = ORVAnimationSettings::shared();
    if (!settings)
        fatalError("The host has not set ORVAnimationSettings");
    return settings->areAnimationsEnabled() && AIAnimatedImage::isSupported();
}

} // namespace

ORVImageAssetView::ORVImageAssetView(const CGRect& frame) : NSView(frame) {
    setupImageAssetView();
}

void ORVImageAssetView::setupImageAssetView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView_->setHidden(true);
    emplaceContentView(*this, imageView_, false);
    // Kept as members so that showStaticFrame can give them a frame's size and releaseImageSize
    // can let go of it.
    imageWidth_ = imageView_->widthAnchor() == 0;
    imageHeight_ = imageView_->heightAnchor() == 0;
}

// Does nothing when the view exists already. With animations disabled animationView_ can stay
// null.
void ORVImageAssetView::ensureAnimationView() {
    if (!areAnimationsEnabled() || animationView_)
        return;
    animationView_ = make<AIAnimationView>();
    animationView_->setHidden(true);
    emplaceContentView(*this, animationView_, false);
}

void ORVImageAssetView::showImageView() {
    imageView_->setHidden(false);
    if (animationView_) {
        animationView_->setHidden(true);
        // Stopping can end a run and so call its completion, which is why it comes last.
        animationView_->stop();
    }
}

// Call it only after areAnimationsEnabled has said yes, as both callers do; animationView_ is used
// here without a test.
void ORVImageAssetView::showAnimationView() {
    ensureAnimationView();
    imageView_->setHidden(true);
    animationView_->setHidden(false);
}

void ORVImageAssetView::releaseImageSize() {
    NSLayoutConstraint::deactivate({imageWidth_, imageHeight_});
}

void ORVImageAssetView::setImage(Ref<NSImage> image) {
    delayedStart_ = nullptr;
    imageView_->setImage(std::move(image));
    showImageView();
}

void ORVImageAssetView::setAnimation(const SharedAnimatedAsset& asset, AIRepeatMode repeatMode, bool play,
                                     TimeInterval delay) {
    const Ref held = this; // The completion of a run that this ends may release the view.
    delayedStart_ = nullptr;
    asset_ = asset.load();
    releaseImageSize();
    if (!areAnimationsEnabled()) {
        // An asset of 60 frames gives position 59, its last. Without an asset the -1 is never
        // used, since showStaticFrame looks at asset_ first.
        showStaticFrame(asset_ ? static_cast<double>(asset_->frameCount() - 1) : -1);
        return showImageView();
    }

    showAnimationView();
    animationView_->setAsset(asset_, AIFrameIndex::first);
    // Without play the first frame stays until play or one of the animate methods is called.
    if (play) {
        animationView_->prepare(AIConstantAnimation());
        delayedStart_ = NSTimer::scheduled(
            delay, weakly(this, [this, repeatMode] { animationView_->animate(AIConstantAnimation(), repeatMode); }));
    }
}

// Relies on an earlier setAnimation to load the asset and unhide the view. Where no animation view
// can be made, it does nothing.
void ORVImageAssetView::play(bool loop) {
    delayedStart_ = nullptr;
    ensureAnimationView();
    if (const auto view = animationView_)
        view->animate(AIConstantAnimation(), loop ? AIRepeatMode::indefinetly : AIRepeatMode::once);
}

void ORVImageAssetView::animateEaseOut(double to, TimeInterval duration, Completion completion) {
    animateAbsolute(to, duration, AITimingFunction::easeOut, std::move(completion));
}

void ORVImageAssetView::animateLinear(double to, TimeInterval duration, Completion completion) {
    animateAbsolute(to, duration, AITimingFunction::linear, std::move(completion));
}

void ORVImageAssetView::animateConstant(double to, Completion completion) {
    // Without an asset there is no frame rate to work from, so the completion runs at once.
    if (!asset_)
        return invokeCallback(*this, completion);
    const double from = animationView_ ? animationView_->currentProgress() : 0;
    // 60 frames at 30 a second make a whole run of 2 seconds; going from 0.25 to 0.75 then takes
    // 0.5 * 2 = 1 second.
    const TimeInterval wholeRun = 1.0 / asset_->framerate() * static_cast<double>(asset_->frameCount());
    animateLinear(to, (to - from) * wholeRun, std::move(completion));
}

void ORVImageAssetView::animateAbsolute(double to, TimeInterval duration, const AITimingFunction& function,
                                        Completion completion) {
    delayedStart_ = nullptr;
    releaseImageSize();
    if (!areAnimationsEnabled()) {
        // With 60 frames, 0.5 gives position 30. A target of 1 gives 60, one past the end, which
        // limitedFrameIndex brings back to 59.
        showStaticFrame(asset_ ? static_cast<double>(asset_->frameCount()) * to : 0);
        return invokeCallback(*this, completion);
    }

    showAnimationView();
    const auto view = animationView_;
    // Starts from the progress on screen, so a run that takes over from another doesn't jump.
    // showAnimationView must come first, since it may have to make the view.
    const AIAbsoluteAnimation animation(view->currentProgress(), to, function, duration);
    view->prepare(animation);
    // The flag is ignored: the completion runs for a finished run and for one cut short alike.
    view->animate(animation, AIRepeatMode::once, [completion = std::move(completion)](bool) {
        if (completion)
            completion();
    });
}

// Callers release the size first, so when there is no file the image view is left empty with no
// fixed size.
void ORVImageAssetView::showStaticFrame(double position) {
    const auto file = asset_ ? asset_->url(limitedFrameIndex(position, asset_->frameCount())) : std::nullopt;
    imageView_->setImage(file ? NSImage::fromFile(file->path()) : nullptr);
    if (!file)
        return;
    // The size comes from the asset, not from the frame's file.
    imageWidth_->setConstant(asset_->width());
    imageHeight_->setConstant(asset_->height());
    NSLayoutConstraint::activate({imageWidth_, imageHeight_});
}

} // namespace orvane

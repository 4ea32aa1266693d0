#pragma once

#include "AnimatedImage/animations/AIRepeatMode.h"
#include "Orvane/animation/SharedAnimatedAsset.h"
#include "platform/core/runloop/NSTimer.h"
#include "platform/views/NSImageView.h"

namespace orvane {

class AIAnimationView;
class AITimingFunction;

/// An illustration: a still image, or an animated asset of the bundle.
///
/// Where the host has animations switched off, or the machine can't draw them, one frame stands in for each run. Each
/// operation cancels a delayed start that is still to come.
///
/// - Shows: the still image, or the frames of the animated asset.
/// - States: still, waiting to start, playing once or in a loop.
/// - Keys: none.
/// - Accessibility: none of its own; it is decoration.
/// - Reports: the end of each animation to the completion given with it.
/// - Owner: the card or screen that shows it.
class ORVImageAssetView : public NSView {
public:
    /// Runs once, whether the run ends or is cut short.
    using Completion = std::function<void()>;

    explicit ORVImageAssetView(const CGRect& frame = {});

    void setImage(Ref<NSImage> image);
    /// Shows the first frame, and with `play` starts after `delay`. Without animations it shows the last.
    void setAnimation(const SharedAnimatedAsset& asset, AIRepeatMode repeatMode, bool play, TimeInterval delay);
    void play(bool loop);

    // These go from the present progress to another, where 0 is the first frame and 1 the last.

    void animateEaseOut(double to, TimeInterval duration, Completion completion = nullptr);
    void animateLinear(double to, TimeInterval duration, Completion completion = nullptr);
    /// At the asset's own frame rate.
    void animateConstant(double to, Completion completion = nullptr);

private:
    void setupImageAssetView();
    void ensureAnimationView();
    void showImageView();
    void showAnimationView();
    void releaseImageSize();
    void animateAbsolute(double to, TimeInterval duration, const AITimingFunction& function, Completion completion);
    /// `position` is limited to the asset's frames.
    void showStaticFrame(double position);

    Ref<NSImageView> imageView_ = make<NSImageView>();
    Ref<AIAnimationView> animationView_;
    Ref<AIAsset> asset_;
    Ref<NSLayoutConstraint> imageWidth_, imageHeight_;
    Ref<NSTimer> delayedStart_;
};

} // namespace orvane

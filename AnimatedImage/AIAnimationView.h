#pragma once

#include "AnimatedImage/AIAsset.h"
#include "AnimatedImage/AIFrameIndex.h"
#include "AnimatedImage/animations/AIAbsoluteAnimation.h"
#include "AnimatedImage/animations/AIAnimator.h"
#include "AnimatedImage/animations/AIConstantAnimation.h"
#include "AnimatedImage/rendering/AIRenderView.h"

#include <deque>

namespace orvane {

/// Shows one frame of an asset, as large as fits without changing its shape, and plays animations over the frames.
///
/// Frames load in the background; until the current one is there, the last picture stays. An animation waits while
/// the view is hidden or outside a window. Frame numbers and progress values are limited to the asset's frames.
class AIAnimationView : public AIRenderView, public AIAnimatorDelegate {
public:
    /// Runs once: with true at the animation's end, with false when it is stopped or replaced, or when the asset or the
    /// view goes. It may start or stop another animation.
    using Callback = std::function<void(bool finished)>;

    using AIRenderView::AIRenderView;

    /// Stops any animation. `loadCompletion` runs later on the main queue, when the start frame has loaded or failed
    /// to, or when there is none.
    void setAsset(Ref<AIAsset> asset, AIFrameIndex startsWith = AIFrameIndex::first,
                  std::function<void()> loadCompletion = {});
    void setAnimationFrame(AIFrameIndex index);
    /// From 0 for the first frame to 1 for the last.
    void setAnimationProgress(double progress);

    /// Starts loading the frames that the animation will show, in the order it shows them, as far as
    /// `AIConfig::decodedFramesBudget` allows; the rest are loaded as it plays.
    void prepare(const AIAnimationProtocol& animation);
    /// Replaces the animation that is playing. Without frames, the callback gets false at once.
    void animate(const AIAnimationProtocol& animation, AIRepeatMode mode, Callback callback = {});
    void stop();
    /// Lets go of every texture but the current frame's. They are loaded again when they are needed.
    void releaseFrames();

    std::int64_t currentFrameIndex() const { return currentFrameIndex_; }
    double currentProgress() const;
    std::int64_t animationFrameCount() const override { return asset_ ? asset_->frameCount() : 0; }
    /// `setAsset` takes it from the asset. The timer reads it when it starts.
    double animationFramerate() const override { return animationFramerate_; }
    void setAnimationFramerate(double framerate) { animationFramerate_ = framerate; }
    /// Seconds.
    double animationDuration() const;
    /// Of the current frame's texture, while it has one.
    std::optional<CGSize> pixelSize() const;

    CGSize intrinsicContentSize() const override;

protected:
    void didConstruct() override;
    void willDestroy() override;
    void layout() override;
    void didBecomeVisible() override;
    void didBecomeInvisible() override;
    bool canDraw() const override;
    void drawableSizeDidChange(CAMetalLayer& layer, CGSize size) override;
    void encodeDraw(CAMetalLayer& layer, MTLCommandBuffer& commandBuffer,
                    const MTLRenderPassDescriptor& renderPass) override;

private:
    static constexpr double defaultFramerate = 30;

    bool isVisibleForAnimation() const override { return isVisible(); }
    bool showFrame(std::int64_t index) override;
    void animationDidEnd(bool finished) override;

    std::int64_t resolveFrameIndex(AIFrameIndex index) const;
    void moveToFrame(AIFrameIndex index);
    void loadCurrentFrame(std::function<void()> completion = {});
    /// Null when the asset has no such frame.
    Ref<AIAssetFrame> assetFrame(std::int64_t index) const;
    Ref<MTLTexture> currentTexture() const;
    void updateVertices();
    /// Of the frames that have their textures.
    std::size_t decodedBytes() const;
    /// Starts the loads that are waiting, as far as the budget allows. Until the size of a frame is known, one at a
    /// time.
    void loadWithinBudget();
    /// Once the frames are too large for all of the run to be kept, lets go of those that are not among the next to
    /// be shown, and queues those that are.
    void keepWithinBudget();

    std::int64_t currentFrameIndex_ = 0;
    /// The frames of the prepared run, in the order it first shows them.
    std::vector<std::int64_t> runOrder_;
    std::deque<std::int64_t> framesToLoad_;
    int loadsUnderWay_ = 0;
    /// The largest texture that has been loaded, in bytes: what each frame is reckoned to take.
    std::size_t frameBytes_ = 0;
    double animationFramerate_ = defaultFramerate;
    /// The corners of the picture, from -1 to 1 across the view.
    std::vector<MTLRenderCommandEncoder::Float2> vertices_;
    Callback animationCallback_;
    Ref<AIAsset> asset_;
    Ref<AIRenderer> renderer_ = AIRenderer::shared();
    Ref<AIAnimator> animator_ = make<AIAnimator>();
};

} // namespace orvane

/*
 * Keeps track of the frame on show, plays animations through the animator and loads textures
 * within a byte budget. `animate` queues the run's frames through `prepare` and hands the
 * animation to the animator, whose ticks come back through `showFrame`. That moves
 * `currentFrameIndex_`, trims and refills the textures, and asks for a redraw, which `encodeDraw`
 * carries out. The loading methods share `runOrder_`, `framesToLoad_`, `frameBytes_` and
 * `loadsUnderWay_`; each finished budgeted load starts the next ones. Callbacks may start, stop or
 * drop things, so state is settled before they run.
 */
#include "AnimatedImage/AIAnimationView.h"

#include "AnimatedImage/AIConfig.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orvane {
namespace {

/// Preloading looks this many ticks further ahead than the asset has frames: minutes, at any rate. What a still longer
/// run needs after that is loaded when it gets there.
constexpr std::int64_t preloadingReach = 10'000;

// Only a factory can make the state that the animator steps, so any other animation object is a
// fatal error, even when the view has no frames.
const AIAnimationStateFactory& playable(const AIAnimationProtocol& animation) {
    const auto* factory = dynamic_cast<const AIAnimationStateFactory*>(&animation);
    if (!factory)
        fatalError("Unexpected animation object");
    return *factory;
}

} // namespace

void AIAnimationView::didConstruct() {
    AIRenderView::didConstruct();
    // The view owns the animator, which holds the view weakly, so the two form no cycle.
    animator_->setDelegate(this);
}

void AIAnimationView::willDestroy() {
    // Goes straight to the callback, since `stop` would take a Ref to a view that is already being
    // destroyed.
    animationDidEnd(false);
    AIRenderView::willDestroy();
}

void AIAnimationView::setAsset(Ref<AIAsset> asset, AIFrameIndex startsWith, std::function<void()> loadCompletion) {
    const Ref held = this;
    // Ends the old animation while its asset is still in place, so its callback sees the frames it
    // played over.
    stop();
    asset_ = std::move(asset);
    runOrder_.clear();
    framesToLoad_.clear();
    frameBytes_ = 0;
    animationFramerate_ = asset_ ? asset_->framerate() : defaultFramerate;
    // Needs the new asset in place, since the index is limited to its frames: `current` at 7
    // becomes 4 in an asset of five frames.
    moveToFrame(startsWith);
    invalidateIntrinsicContentSize();
    updateVertices();
    // With frames, the finished load asks for the redraw; without any, this is the only request.
    if (animationFrameCount() == 0)
        setNeedsDisplay();
    loadCurrentFrame(std::move(loadCompletion));
    stop(); // The callback of the stopped animation may have started another, over the asset that has just gone.
}

void AIAnimationView::setAnimationFrame(AIFrameIndex index) {
    moveToFrame(index);
    loadCurrentFrame();
    setNeedsDisplay();
}

void AIAnimationView::setAnimationProgress(double progress) {
    const std::int64_t count = animationFrameCount();
    // The fraction is cut off, not rounded: with 5 frames, 0.9 gives 3.6 and so frame 3, and only
    // 1 reaches frame 4.
    setAnimationFrame(AIFrameIndex::exact(limitedFrameIndex(static_cast<double>(count - 1) * progress, count)));
}

std::int64_t AIAnimationView::resolveFrameIndex(AIFrameIndex index) const {
    // Without frames this is 0 and every kind resolves to 0, an index for which `assetFrame` then
    // gives null.
    const std::int64_t last = std::max<std::int64_t>(animationFrameCount() - 1, 0);
    switch (index.kind) {
    case AIFrameIndex::Kind::exact: return std::clamp<std::int64_t>(index.number, 0, last);
    case AIFrameIndex::Kind::first: return 0;
    case AIFrameIndex::Kind::last: return last;
    case AIFrameIndex::Kind::current: return std::min(currentFrameIndex_, last);
    }
    return 0;
}

void AIAnimationView::moveToFrame(AIFrameIndex index) {
    currentFrameIndex_ = resolveFrameIndex(index);
    // The animator skips a frame equal to the one it showed last, so it has to hear of a move made
    // without it.
    animator_->resetFrame(currentFrameIndex_);
}

void AIAnimationView::loadCurrentFrame(std::function<void()> completion) {
    const auto frame = assetFrame(currentFrameIndex_);
    if (!frame) {
        // Queued even though nothing is loaded, so a completion never runs before the caller has
        // returned.
        if (completion)
            DispatchQueue::main().async(std::move(completion));
        return;
    }
    // Holding the view holds the renderer, without which the load would come to nothing.
    frame->load([view = Ref(this), completion = std::move(completion)] {
        DispatchQueue::main().async(weakly(view.get(), &AIAnimationView::setNeedsDisplay));
        if (completion)
            DispatchQueue::main().async(completion);
    });
}

void AIAnimationView::prepare(const AIAnimationProtocol& animation) {
    const auto& factory = playable(animation);
    if (animationFrameCount() == 0)
        return;
    // A dry run on a state of its own, which leaves the animator alone. One pass is enough, as
    // further passes show the same frames. With three frames played in turn it notes 0, 1 and 2,
    // then finds the state finished.
    const auto state = factory.makeState(AIRepeatMode::once, *this);
    std::set<std::int64_t> seen;
    runOrder_.clear();
    const auto note = [&](std::int64_t index) {
        if (seen.insert(index).second) {
            runOrder_.push_back(index);
            framesToLoad_.push_back(index);
        }
    };
    note(state->frameIndex());
    // The limit on ticks ends the loop for runs of extreme length, such as one with a huge
    // duration.
    for (std::int64_t ticks = animationFrameCount() + preloadingReach; ticks > 0 && !state->isFinished(); --ticks) {
        state->step();
        note(state->frameIndex());
    }
    loadWithinBudget();
}

std::size_t AIAnimationView::decodedBytes() const {
    // Counted afresh from the textures present, at 4 bytes a pixel, so released frames drop out by
    // themselves. A frame of 200 by 100 counts 80,000.
    std::size_t bytes = 0;
    for (std::int64_t index = 0; index < animationFrameCount(); ++index) {
        if (const auto texture = assetFrame(index)->texture())
            bytes += static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
    }
    return bytes;
}

void AIAnimationView::loadWithinBudget() {
    while (!framesToLoad_.empty()) {
        const auto frame = assetFrame(framesToLoad_.front());
        // Frames that are loaded or loading are dropped here, so `prepare` and `keepWithinBudget`
        // can queue indices without checking them or avoiding duplicates.
        if (!frame || frame->texture() || (frame->frame() && frame->frame()->isLoading())) {
            framesToLoad_.pop_front();
            continue;
        }
        // Loads under way are reckoned at full size, since their textures don't count as decoded
        // yet. With frames of 4,000,000 bytes and a budget of 67,108,864, ten decoded and five
        // under way leave room for one more, 64,000,000 in all; the next would make 68,000,000 and
        // waits.
        if (frameBytes_ == 0 ? loadsUnderWay_ > 0
                             : decodedBytes() + (static_cast<std::size_t>(loadsUnderWay_) + 1) * frameBytes_ >
                                   AIConfig::decodedFramesBudget)
            return;
        framesToLoad_.pop_front();
        ++loadsUnderWay_;
        frame->load(weakly(this, [this, frame] {
            // The count goes down first, or this load would still take up room when the next ones
            // are considered. The frame size comes before trimming, which relies on it.
            --loadsUnderWay_;
            if (const auto texture = frame->texture())
                frameBytes_ = std::max(frameBytes_, static_cast<std::size_t>(texture->width()) *
                                                        static_cast<std::size_t>(texture->height()) * 4);
            keepWithinBudget();
            loadWithinBudget();
        }));
    }
}

void AIAnimationView::keepWithinBudget() {
    const std::int64_t count = animationFrameCount();
    // While the whole run fits, nothing is released, so a repeating animation loads each frame
    // once. An unknown frame size also ends here, which keeps the division below from dividing by
    // zero.
    if (count == 0 || frameBytes_ == 0 || frameBytes_ * runOrder_.size() <= AIConfig::decodedFramesBudget)
        return;
    // The frames to come, from the one on show on, as a run that repeats shows them.
    std::vector<std::int64_t> ahead{currentFrameIndex_};
    const auto place = std::ranges::find(runOrder_, currentFrameIndex_);
    // Starts just after the current frame and wraps round. In a run of 0 to 19 with 18 on show,
    // the order is 18, 19, 0, 1 and so on. A current frame outside the run is followed by the run
    // from its start.
    const std::size_t start = place == runOrder_.end() ? 0 : static_cast<std::size_t>(place - runOrder_.begin()) + 1;
    for (std::size_t step = 0; step < runOrder_.size(); ++step) {
        if (const std::int64_t index = runOrder_[(start + step) % runOrder_.size()]; index != currentFrameIndex_)
            ahead.push_back(index);
    }
    // At least two, the frame on show and the next, even if they exceed the budget. With 4,000,000
    // bytes a frame and the budget above, 16 of the 20 stay: 18, 19 and 0 to 13.
    const std::size_t kept =
        std::min(ahead.size(), std::max<std::size_t>(2, AIConfig::decodedFramesBudget / frameBytes_));
    ahead.resize(kept);
    for (std::int64_t index = 0; index < count; ++index) {
        if (std::ranges::find(ahead, index) == ahead.end() && assetFrame(index)->texture())
            assetFrame(index)->releaseFrame();
    }
    // Replaces the queue, so frames that have fallen out of reach are no longer waiting to load.
    framesToLoad_.assign(ahead.begin(), ahead.end());
}

void AIAnimationView::animate(const AIAnimationProtocol& animation, AIRepeatMode mode, Callback callback) {
    const auto& factory = playable(animation);
    if (animationFrameCount() == 0)
        return invokeCallback(*this, std::move(callback), false);
    prepare(animation);

    // The replaced animation is told last, when the new one is in place for it to stop or replace in turn.
    Callback replaced = std::exchange(animationCallback_, nullptr);
    animator_->startAnimation(factory, mode, true);
    animationCallback_ = std::move(callback);
    invokeCallback(*this, std::move(replaced), false);
}

void AIAnimationView::stop() {
    // The callback may drop the last outside reference to the view, which must outlive the
    // animator's call.
    const Ref held = this;
    animator_->stopAnimator();
}

void AIAnimationView::animationDidEnd(bool finished) {
    // The field is emptied before the call, so the callback runs once and can set a new one by
    // starting another animation.
    invokeCallback(*this, std::exchange(animationCallback_, nullptr), finished);
}

bool AIAnimationView::showFrame(std::int64_t index) {
    // The index has to be set first, as trimming is reckoned from it, and trimming has to precede
    // loading to make room.
    currentFrameIndex_ = resolveFrameIndex(AIFrameIndex::exact(index));
    keepWithinBudget();
    loadWithinBudget();
    if (currentTexture()) {
        setNeedsDisplay();
        return true;
    }
    // The frame on show and its successor load whatever the budget says, or the animation could
    // wait forever. After the last frame the successor is 0. The animator asks for the same frame
    // again on its next tick.
    if (const std::int64_t count = animationFrameCount()) {
        for (const auto& frame : {assetFrame(currentFrameIndex_), assetFrame((currentFrameIndex_ + 1) % count)})
            frame->load();
    }
    return false;
}

void AIAnimationView::releaseFrames() {
    for (std::int64_t index = 0; index < animationFrameCount(); ++index) {
        if (index != currentFrameIndex_)
            assetFrame(index)->releaseFrame();
    }
}

void AIAnimationView::didBecomeVisible() {
    // The animator kept its state while the timer was off, so the animation goes on from where it
    // paused.
    if (animator_->hasAnimation())
        animator_->startTimer();
}

void AIAnimationView::didBecomeInvisible() {
    animator_->stopTimer();
}

double AIAnimationView::currentProgress() const {
    // At least 1, so a single frame gives 0 instead of a division by zero.
    const std::int64_t last = std::max<std::int64_t>(animationFrameCount() - 1, 1);
    return static_cast<double>(currentFrameIndex_) / static_cast<double>(last);
}

double AIAnimationView::animationDuration() const {
    return asset_ ? static_cast<double>(animationFrameCount()) / animationFramerate_ : 0;
}

std::optional<CGSize> AIAnimationView::pixelSize() const {
    const auto texture = currentTexture();
    if (!texture)
        return std::nullopt;
    return CGSize{static_cast<CGFloat>(texture->width()), static_cast<CGFloat>(texture->height())};
}

CGSize AIAnimationView::intrinsicContentSize() const {
    if (!asset_)
        return AIRenderView::intrinsicContentSize();
    // A length that is NaN, infinite or negative counts as no intrinsic size in that direction.
    const auto metric = [](float length) { return std::isfinite(length) && length >= 0 ? length : noIntrinsicMetric; };
    return {metric(asset_->width()), metric(asset_->height())};
}

Ref<AIAssetFrame> AIAnimationView::assetFrame(std::int64_t index) const {
    return index >= 0 && index < animationFrameCount() ? asset_->frames()[index] : nullptr;
}

Ref<MTLTexture> AIAnimationView::currentTexture() const {
    const auto frame = assetFrame(currentFrameIndex_);
    return frame ? frame->texture() : nullptr;
}

void AIAnimationView::layout() {
    AIRenderView::layout();
    updateVertices();
}

void AIAnimationView::drawableSizeDidChange(CAMetalLayer&, CGSize) {
    updateVertices();
    setNeedsDisplay();
}

void AIAnimationView::updateVertices() {
    float x = 0, y = 0;
    const CGSize drawable = metalLayer().drawableSize();
    if (asset_ && !drawable.isEmpty()) {
        const float viewAspect = static_cast<float>(drawable.width) / static_cast<float>(drawable.height);
        const float assetAspect = asset_->width() / asset_->height();
        if (assetAspect > 0) {
            // One side fills the view and the other shrinks. A square asset in a drawable of 800
            // by 400 has aspects 1 and 2, so x is 0.5 and y is 1: full height, half the width.
            x = std::min(assetAspect / viewAspect, 1.0f);
            y = std::min(viewAspect / assetAspect, 1.0f);
        }
    }
    // Bottom left, bottom right, top left, top right: the order in which a triangle strip forms a
    // rectangle.
    vertices_ = {{-x, -y}, {x, -y}, {-x, y}, {x, y}};
}

bool AIAnimationView::canDraw() const {
    return static_cast<bool>(currentTexture());
}

void AIAnimationView::encodeDraw(CAMetalLayer&, MTLCommandBuffer& commandBuffer,
                                 const MTLRenderPassDescriptor& renderPass) {
    const auto encoder = renderer_->pipelineState() ? commandBuffer.makeRenderCommandEncoder(renderPass) : nullptr;
    if (!encoder)
        return;
    if (const auto texture = currentTexture()) {
        encoder->setRenderPipelineState(renderer_->pipelineState());
        encoder->setFragmentTexture(texture, AIRenderer::textureIndex);
        encoder->setVertexBytes(vertices_, AIRenderer::vertexBufferIndex);
        // The shader passes its sample on, so a frame that fills the drawable at its own size is copied texel for
        // texel.
        const bool fills = !vertices_.empty() && vertices_.back() == MTLRenderCommandEncoder::Float2{1, 1};
        encoder->setCopiesTexels(fills && texture->width() == renderPass.texture->width() &&
                                 texture->height() == renderPass.texture->height());
        encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, static_cast<int>(vertices_.size()));
    }
    // Metal requires an encoder to be ended before its command buffer is committed, so this runs
    // even when nothing was drawn.
    encoder->endEncoding();
}

} // namespace orvane

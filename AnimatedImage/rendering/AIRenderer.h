#pragma once

#include "platform/core/files/URL.h"
#include "platform/core/runloop/NSOperationQueue.h"
#include "platform/gpu/MTKTextureLoader.h"
#include "platform/gpu/MTLRenderPipelineState.h"

namespace orvane {

/// Receives a texture, an error, or neither when there was nothing to load or nothing to load it with.
using AITextureCompletion = std::function<void(Ref<MTLTexture> texture, std::optional<std::string> error)>;

/// What all animation views share: the device, the pipeline that draws a frame, and the background queue on which
/// pictures become textures. Main thread only, completions included.
class AIRenderer final : public Object {
public:
    /// Where the pipeline takes its corners and its frame from.
    static constexpr int vertexBufferIndex = 0, textureIndex = 0;

    /// The renderer lives for as long as someone holds it; after that, the next call makes another.
    static Ref<AIRenderer> shared();

    AIRenderer();

    /// Null on a machine that can't draw.
    const Ref<MTLDevice>& device() const { return device_; }
    const Ref<MTLRenderPipelineState>& pipelineState() const { return pipelineState_; }

    /// A load does not keep the renderer alive. One that outlives it ends with neither texture nor error.
    void loadTexture(const URL& url, AITextureCompletion completion);
    /// Without an image, the completion runs at once.
    void loadTexture(CGImage cgImage, AITextureCompletion completion);

private:
    using Load = std::function<MTKTextureLoader::Result(const MTKTextureLoader&)>;

    void enqueue(Load load, AITextureCompletion completion);

    Ref<MTLDevice> device_ = MTLDevice::systemDefault();
    Ref<MTLRenderPipelineState> pipelineState_;
    Ref<MTKTextureLoader> loader_;
    Ref<NSOperationQueue> queue_ = make<NSOperationQueue>();
    Ref<DispatchQueue> loadingPriorityQueue_ =
        DispatchQueue::makeSerial("anim-texture-loader-priority", DispatchQueue::QoS::background);
};

} // namespace orvane

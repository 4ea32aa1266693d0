/*
 * Holds the device and pipeline that views draw with, and turns files or images into textures in
 * the background. Both forms of loadTexture wrap their input in a closure for enqueue, which runs
 * it on the operation queue and posts the outcome to the main queue. The shader text is built from
 * the same slot constants that the header offers to callers, so the two stay in step.
 */
#include "AnimatedImage/rendering/AIRenderer.h"

#include "AnimatedImage/AIConfig.h"
#include "platform/core/Weak.h"

namespace orvane {
namespace {

// The four corners must come as bottom left, bottom right, top left, top right to match
// kTexCoords. Vertex 0 has y 0, which the fragment stage turns into 1, the last row of the
// picture.
std::string metalShaderSource() {
    return "#define POSITIONS " + std::to_string(AIRenderer::vertexBufferIndex) + "\n" + //
           "#define FRAME texture" + std::to_string(AIRenderer::textureIndex) + R"(

struct FragInOut {
    vec4 position;
    vec2 coords;
};

#ifdef VERTEX_STAGE
const vec2 kTexCoords[4] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 1));
layout(location = POSITIONS) in vec2 corner;
out FragInOut point;

void brmtlVertexShader() {
    point = FragInOut(vec4(corner, 0, 1), kTexCoords[gl_VertexID]);
    gl_Position = point.position;
}
#endif

#ifdef FRAGMENT_STAGE
uniform sampler2D FRAME;
in FragInOut point;
out vec4 color;

void brmtlFragmentShader() {
    // A texture's first row is its top, while clip space has y up.
    color = texture(FRAME, vec2(point.coords.x, 1.0 - point.coords.y));
}
#endif
)";
}

// A red of 0.8 at alpha 0.5 is written as 0.4, and its alpha stays 0.5. The zero destination
// factors drop whatever the target held before.
MTLRenderPipelineDescriptor pipelineDescriptor() {
    const MTLLibrary library(metalShaderSource());
    return {
        .vertexFunction = library.makeFunction("brmtlVertexShader"),
        .fragmentFunction = library.makeFunction("brmtlFragmentShader"),
        // Nothing is mixed: the blending only premultiplies the colour for the layer.
        .colorAttachment = {.isBlendingEnabled = true,
                            .sourceRGBBlendFactor = MTLBlendFactor::sourceAlpha,
                            .sourceAlphaBlendFactor = MTLBlendFactor::one,
                            .destinationRGBBlendFactor = MTLBlendFactor::zero,
                            .destinationAlphaBlendFactor = MTLBlendFactor::zero},
    };
}

} // namespace

Ref<AIRenderer> AIRenderer::shared() {
    static Weak<AIRenderer> current;
    Ref<AIRenderer> renderer = current.lock();
    // The strong local keeps the new renderer alive until it is returned; the static pointer alone
    // would let it go at once.
    if (!renderer)
        current = renderer = make<AIRenderer>();
    return renderer;
}

AIRenderer::AIRenderer() {
    // Without a device the loader stays null, so a load that is queued still completes, with
    // neither texture nor error.
    if (!device_)
        return;
    loader_ = make<MTKTextureLoader>(device_);
    pipelineState_ = MTLRenderPipelineState::create(device_, pipelineDescriptor());
    if (!pipelineState_)
        return;
    queue_->setMaxConcurrentOperationCount(AIConfig::maxConcurrentAssetLoadingCount);
    queue_->setUnderlyingQueue(loadingPriorityQueue_);
}

void AIRenderer::loadTexture(const URL& url, AITextureCompletion completion) {
    enqueue([file = std::filesystem::path(url.path())](const auto& loader) { return loader.newTexture(file); },
            std::move(completion));
}

void AIRenderer::loadTexture(CGImage cgImage, AITextureCompletion completion) {
    if (!cgImage)
        return completion(nullptr, std::nullopt);
    enqueue([cgImage](const auto& loader) { return loader.newTexture(cgImage); }, std::move(completion));
}

void AIRenderer::enqueue(Load load, AITextureCompletion completion) {
    // The loader lives as long as the renderer does, so the background need not touch the renderer at all.
    queue_->addOperation([weakLoader = Weak<MTKTextureLoader>(loader_), load = std::move(load),
                          completion = std::move(completion)]() mutable {
        // Stays empty if the loader has gone, which AIImageFrame::finishLoading takes for an
        // abandoned load.
        MTKTextureLoader::Result result;
        // Once locked, the loader lasts until the load is done, even if the renderer goes
        // meanwhile.
        if (const auto loader = weakLoader.lock())
            result = load(*loader);
        // The completion may hold a view, so no copy of it must stay behind to be released on this thread.
        DispatchQueue::main().async([result = std::move(result), completion = std::exchange(completion, nullptr)] {
            completion(result.texture, result.error);
        });
    });
}

} // namespace orvane

#pragma once

#include "platform/gpu/MTLRenderPipelineState.h"
#include "platform/gpu/MTLTexture.h"

#include <array>
#include <map>
#include <vector>

namespace orvane {

/// A pass clears its texture, draws into it and keeps the result.
struct MTLRenderPassDescriptor {
    Ref<MTLTexture> texture;
    /// Red, green, blue and alpha.
    std::array<float, 4> clearColor{};
};

enum class MTLPrimitiveType { triangleStrip };

/// Records the drawing of one pass. Nothing is drawn until its command buffer is committed.
class MTLRenderCommandEncoder final : public Object {
public:
    using Float2 = std::array<float, 2>;

    explicit MTLRenderCommandEncoder(MTLRenderPassDescriptor pass) : pass_(std::move(pass)) {}

    void setRenderPipelineState(Ref<MTLRenderPipelineState> state) { next_.pipeline = std::move(state); }
    void setFragmentTexture(Ref<MTLTexture> texture, int index) { next_.textures[index] = std::move(texture); }
    /// The values are copied and go to the device with the draw.
    void setVertexBytes(std::span<const Float2> values, int index);
    /// Says that the next draws copy their textures texel for texel: each pixel takes the colour of one texel, sampled
    /// at its centre, and passes it on as it was sampled. Where the textures are also as large as the pass's texture
    /// and the blending only premultiplies, a draw that writes the shown picture then reads the texels as stored,
    /// which makes the same picture without decoding each of them to linear light and encoding it again.
    void setCopiesTexels(bool copies) { next_.copiesTexels = copies; }
    /// Draws with what has been set, which must include a pipeline and enough vertices.
    void drawPrimitives(MTLPrimitiveType type, int vertexStart, int vertexCount);
    void endEncoding() { isEnded_ = true; }

private:
    friend class MTLCommandBuffer;

    struct Draw {
        Ref<MTLRenderPipelineState> pipeline;
        std::map<int, Ref<MTLTexture>> textures;
        std::map<int, std::vector<Float2>> vertexInputs;
        int vertexStart = 0, vertexCount = 0;
        bool copiesTexels = false;
    };

    /// Whether every draw can write the shown picture itself.
    bool canWritePicture() const;
    /// Whether the draw may sample its textures as they are stored.
    bool samplesEncoded(const Draw& draw) const;
    /// The caller has the context, with the pass's texture as the framebuffer, or the picture's eight-bit target where
    /// the draws write the picture. `encodedSampler` reads texels as they are stored, or is 0 where the driver can't.
    void execute(bool writesPicture, unsigned encodedSampler = 0) const;

    MTLRenderPassDescriptor pass_;
    Draw next_;
    std::vector<Draw> draws_;
    bool isEnded_ = false;
};

} // namespace orvane

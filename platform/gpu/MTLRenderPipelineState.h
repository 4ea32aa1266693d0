#pragma once

#include "platform/gpu/MTLDevice.h"
#include "platform/gpu/MTLLibrary.h"

namespace orvane {

enum class MTLBlendFactor { zero, one, sourceAlpha };

struct MTLRenderPipelineDescriptor {
    /// How a fragment (the source) and what the target holds (the destination) are weighted before they are added.
    struct ColorAttachment {
        bool isBlendingEnabled = false;
        MTLBlendFactor sourceRGBBlendFactor = MTLBlendFactor::one;
        MTLBlendFactor sourceAlphaBlendFactor = MTLBlendFactor::one;
        MTLBlendFactor destinationRGBBlendFactor = MTLBlendFactor::zero;
        MTLBlendFactor destinationAlphaBlendFactor = MTLBlendFactor::zero;
    };

    MTLFunction vertexFunction;
    MTLFunction fragmentFunction;
    ColorAttachment colorAttachment;
};

/// Compiled shaders and the blending that goes with them.
class MTLRenderPipelineState final : public Object {
public:
    /// Null when a function is missing or does not compile, or when the two don't fit together.
    static Ref<MTLRenderPipelineState> create(Ref<MTLDevice> device, const MTLRenderPipelineDescriptor& descriptor);

    MTLRenderPipelineState(Ref<MTLDevice> device, MTLRenderPipelineDescriptor::ColorAttachment blending);
    ~MTLRenderPipelineState() override;

private:
    friend class MTLRenderCommandEncoder;

    bool link(const MTLRenderPipelineDescriptor& descriptor);
    /// The same stages, drawing the picture that windows compose straight into an eight-bit target: upright,
    /// premultiplied after encoding and with blue first. None when the blending needs what the target holds. A program
    /// that `samplesEncoded` is given texels as they are stored, and leaves the colour encoded as it came.
    unsigned linkPictureProgram(const MTLRenderPipelineDescriptor& descriptor, const std::string& output,
                                bool samplesEncoded) const;
    bool readsDestination() const;
    /// Whether the blending does no more than multiply the colour by its own alpha, which the picture undoes before
    /// encoding; a fragment's colour then reaches the picture as it left the shader.
    bool onlyPremultiplies() const;
    bool canWritePicture() const { return pictureProgram_ != 0; }
    bool canWritePictureFromEncoded() const { return encodedPictureProgram_ != 0; }
    /// The caller has the context. Gives the program in use.
    unsigned use(bool writesPicture, bool samplesEncoded = false) const;

    Ref<MTLDevice> device_;
    MTLRenderPipelineDescriptor::ColorAttachment blending_;
    unsigned program_ = 0;
    unsigned pictureProgram_ = 0;
    /// For draws that copy their textures texel for texel, where decoding and encoding again would change nothing.
    unsigned encodedPictureProgram_ = 0;
};

} // namespace orvane

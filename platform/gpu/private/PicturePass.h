#pragma once

#include "platform/gpu/MTLTexture.h"
#include "platform/graphics/CGImage.h"

#include <memory>

namespace orvane {

/// Turns what was drawn into a texture into the picture that windows compose: upright, premultiplied after encoding,
/// and in the byte order of the window's pixels. The processor does all of it, so the pixels that are read back are
/// the picture as it stands. Made and used only with the context current.
class PicturePass {
public:
    PicturePass() = default;
    PicturePass(const PicturePass&) = delete;
    PicturePass& operator=(const PicturePass&) = delete;

    /// Empty when the driver refuses. Leaves the framebuffer that was bound as it found it.
    CGImage read(const MTLTexture& drawn);
    /// Binds the eight-bit target that draws writing the picture themselves go to; false when the driver refuses.
    bool bindTarget(int width, int height);
    /// What the target bound by `bindTarget` holds, as it stands. Empty when the memory is short.
    CGImage readTarget(int width, int height);
    /// Samples a texture as its texels are stored, filtered as textures are and without decoding them to linear
    /// light; 0 where the driver can't.
    unsigned encodedSampler();

private:
    bool prepare(int width, int height);

    // The objects go with the context.
    unsigned program_ = 0;
    /// Whether the target's bytes can be read without decoding, and the table that then converts them.
    bool readsEncoded_ = false;
    unsigned table_ = 0;
    unsigned sampler_ = 0;
    unsigned encodedSampler_ = 0;
    bool hasEncodedSampler_ = false;
    unsigned target_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    /// The last pictures read, the older of which is read into again once nothing else holds it.
    std::shared_ptr<CGImage::Storage> pictures_[2];
    std::size_t nextPicture_ = 0;
};

} // namespace orvane

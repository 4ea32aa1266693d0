#pragma once

#include "platform/gpu/MTLTexture.h"
#include "platform/graphics/CGImage.h"

#include <optional>

namespace orvane {

/// Turns pictures into textures for a shader to read, with colours that are not premultiplied. Any thread; the calls
/// block while they decode and upload.
class MTKTextureLoader final : public Object {
public:
    struct Result {
        Ref<MTLTexture> texture;
        std::optional<std::string> error;
    };

    explicit MTKTextureLoader(Ref<MTLDevice> device) : device_(std::move(device)) {}

    /// Takes the files that `CGImage::fromFile` does.
    Result newTexture(const std::filesystem::path& file) const;
    Result newTexture(const CGImage& image) const;

private:
    Ref<MTLDevice> device_;
};

} // namespace orvane

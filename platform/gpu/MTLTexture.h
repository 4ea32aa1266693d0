#pragma once

#include "platform/gpu/MTLDevice.h"

#include <cstdint>
#include <span>

namespace orvane {

/// Eight-bit sRGB pixels with alpha, in the device's own memory. Sampling gives linear light, filtered linearly and
/// clamped at the edges.
class MTLTexture final : public Object {
public:
    /// `texels` are rows from the top of red, green, blue and alpha bytes; a texture to draw into needs none. Null
    /// when the device can't hold the size.
    static Ref<MTLTexture> create(Ref<MTLDevice> device, int width, int height,
                                  std::span<const std::uint8_t> texels = {});

    MTLTexture(Ref<MTLDevice> device, int width, int height);
    ~MTLTexture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    /// For the rest of the platform layer.
    unsigned handle() const { return handle_; }

private:
    bool allocate(std::span<const std::uint8_t> texels);

    Ref<MTLDevice> device_;
    int width_, height_;
    unsigned handle_ = 0;
};

} // namespace orvane

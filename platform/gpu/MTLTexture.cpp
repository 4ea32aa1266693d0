/*
 * Makes a texture in two steps: the constructor only records the size, and `allocate` then gets
 * the GL name and storage during a turn with the device's context.
 */
#include "platform/gpu/MTLTexture.h"

#include "platform/gpu/private/GLContext.h"

namespace orvane {

Ref<MTLTexture> MTLTexture::create(Ref<MTLDevice> device, int width, int height, std::span<const std::uint8_t> texels) {
    // Starting from `std::size_t{4}` keeps the product out of int arithmetic; 2 by 3 pixels need
    // exactly 24 bytes.
    if (width < 1 || height < 1 || (!texels.empty() && texels.size() != std::size_t{4} * width * height))
        return nullptr;
    const auto texture = make<MTLTexture>(std::move(device), width, height);
    // A failed texture is dropped only after `allocate` has ended its turn; the destructor takes
    // another, and turns don't nest.
    return texture->allocate(texels) ? texture : nullptr;
}

MTLTexture::MTLTexture(Ref<MTLDevice> device, int width, int height)
    : device_(std::move(device)), width_(width), height_(height) {}

MTLTexture::~MTLTexture() {
    if (const GLContext::Turn turn{device_->context()})
        glDeleteTextures(1, &handle_);
}

bool MTLTexture::allocate(std::span<const std::uint8_t> texels) {
    const GLContext::Turn turn(device_->context());
    if (!turn)
        return false;
    glGetError(); // An earlier failure is not this texture's.
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.empty() ? nullptr : texels.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace orvane

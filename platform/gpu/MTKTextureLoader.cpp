/*
 * Decodes a file to an image and uploads its texels to a new texture, with failure at either step
 * told in `error`.
 */
#include "platform/gpu/MTKTextureLoader.h"

#include "platform/gpu/private/PixelTransfer.h"

namespace orvane {

MTKTextureLoader::Result MTKTextureLoader::newTexture(const std::filesystem::path& file) const {
    const CGImage image = CGImage::fromFile(file);
    // Only a readable image goes on to the upload.
    return image ? newTexture(image) : Result{.error = "Cannot read an image from " + file.string()};
}

MTKTextureLoader::Result MTKTextureLoader::newTexture(const CGImage& image) const {
    const auto texture = MTLTexture::create(device_, image.width(), image.height(), texelsOf(image));
    return texture ? Result{texture} : Result{.error = "The device cannot hold the image"};
}

} // namespace orvane

#pragma once

#include "platform/gpu/MTLTexture.h"
#include "platform/layers/CALayer.h"

namespace orvane {

class CAMetalLayer;

/// A texture to draw a frame into, and the layer that shows it once it is presented.
struct CAMetalDrawable {
    Ref<CAMetalLayer> layer;
    Ref<MTLTexture> texture;
};

/// A layer whose content the device draws, as premultiplied sRGB. It shows the frame that was presented last,
/// stretched over its bounds.
class CAMetalLayer final : public CALayer {
public:
    const Ref<MTLDevice>& device() const { return device_; }
    void setDevice(Ref<MTLDevice> device);
    /// In pixels.
    CGSize drawableSize() const { return drawableSize_; }
    void setDrawableSize(CGSize size);
    using CALayer::contentsScale;

    /// None without a device, or when the drawable size is empty or more than the device can hold.
    std::optional<CAMetalDrawable> nextDrawable();

protected:
    Ref<CALayer> copyForPresentation() const override;
    void paintContent(CGContext& context) const override;

private:
    friend class MTLCommandBuffer;

    void show(CGImage picture);

    Ref<MTLDevice> device_;
    CGSize drawableSize_;
    /// One is enough, since each frame is read back before the next is begun.
    Ref<MTLTexture> target_;
    CGImage picture_;
};

} // namespace orvane

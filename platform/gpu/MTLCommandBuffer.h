#pragma once

#include "platform/gpu/CAMetalLayer.h"
#include "platform/gpu/MTLRenderCommandEncoder.h"

namespace orvane {

/// The work of one frame. Main thread only.
class MTLCommandBuffer final : public Object {
public:
    explicit MTLCommandBuffer(Ref<MTLDevice> device) : device_(std::move(device)) {}

    /// Null for a pass without a texture.
    Ref<MTLRenderCommandEncoder> makeRenderCommandEncoder(const MTLRenderPassDescriptor& pass);
    /// Has the drawable's layer show what the passes draw into its texture.
    void present(CAMetalDrawable drawable) { drawable_ = std::move(drawable); }
    /// Runs the passes. Windows are composed in main memory, so this waits for the pixels and reads them back.
    void commit();

private:
    CGImage execute() const;

    Ref<MTLDevice> device_;
    std::vector<Ref<MTLRenderCommandEncoder>> encoders_;
    std::optional<CAMetalDrawable> drawable_;
};

} // namespace orvane

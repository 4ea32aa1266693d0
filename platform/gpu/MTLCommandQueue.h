#pragma once

#include "platform/gpu/MTLCommandBuffer.h"

namespace orvane {

/// Where a view gets its command buffers from. They run in the order in which they are committed.
class MTLCommandQueue final : public Object {
public:
    explicit MTLCommandQueue(Ref<MTLDevice> device) : device_(std::move(device)) {}

    Ref<MTLCommandBuffer> makeCommandBuffer() const { return make<MTLCommandBuffer>(device_); }

private:
    Ref<MTLDevice> device_;
};

} // namespace orvane

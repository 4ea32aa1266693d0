#pragma once

#include "platform/core/Ref.h"

namespace orvane {

class GLContext;

/// The graphics processor, or the software driver that stands in for one. Whatever is made on it keeps it alive, and
/// may be made and released on any thread.
class MTLDevice final : public Object {
public:
    /// The one device, for which the driver is started if nobody holds it. Null without a usable driver. Main thread.
    static Ref<MTLDevice> systemDefault();

    explicit MTLDevice(std::unique_ptr<GLContext> context);
    ~MTLDevice() override;

    /// For the rest of the platform layer.
    const GLContext& context() const { return *context_; }

private:
    std::unique_ptr<GLContext> context_;
};

} // namespace orvane

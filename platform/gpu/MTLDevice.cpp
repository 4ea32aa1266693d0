/*
 * Shares one device among all who ask while anybody holds it.
 */
#include "platform/gpu/MTLDevice.h"

#include "platform/core/Weak.h"
#include "platform/gpu/private/GLContext.h"

namespace orvane {

Ref<MTLDevice> MTLDevice::systemDefault() {
    // A weak reference lets the driver stop with its last user.
    static Weak<MTLDevice> current;
    Ref<MTLDevice> device = current.lock();
    if (!device) {
        if (auto context = GLContext::create())
            current = device = make<MTLDevice>(std::move(context));
    }
    return device;
}

MTLDevice::MTLDevice(std::unique_ptr<GLContext> context) : context_(std::move(context)) {}

// Here `GLContext` is complete, so it can be deleted.
MTLDevice::~MTLDevice() = default;

} // namespace orvane

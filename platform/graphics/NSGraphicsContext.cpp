/*
 * Keeps a current context for each thread; scopes nest, each putting back the one it replaced, so
 * they must end in reverse order.
 */
#include "platform/graphics/NSGraphicsContext.h"

#include <utility>

namespace orvane {
namespace {

thread_local CGContext* current = nullptr;

} // namespace

NSGraphicsContext::NSGraphicsContext(CGContext& context) : previous_(std::exchange(current, &context)) {}

NSGraphicsContext::~NSGraphicsContext() {
    current = previous_;
}

CGContext* NSGraphicsContext::currentContext() {
    return current;
}

} // namespace orvane

/*
 * Holds the application's one appearance with a change counter, and tells observers of changes.
 */
#include "platform/graphics/NSAppearance.h"

#include "platform/core/CallbackList.h"

#include <atomic>

namespace orvane::currentAppearance {
namespace {

std::atomic<NSAppearance> current = NSAppearance::light;
// Starts at 1, so a cache that begins with generation 0 counts as stale.
std::atomic<std::uint64_t> changeCount = 1;

CallbackList<void()>& observers() {
    static CallbackList<void()> list;
    return list;
}

} // namespace

NSAppearance value() {
    return current;
}

void set(NSAppearance appearance) {
    if (current.exchange(appearance) != appearance)
        invalidate();
}

void invalidate() {
    // Counted before the call, so handlers already see the new generation.
    ++changeCount;
    observers().call();
}

std::uint64_t generation() {
    return changeCount;
}

Subscription observe(std::function<void()> handler) {
    return observers().add(std::move(handler));
}

} // namespace orvane::currentAppearance

/*
 * Runs each end handler at most once, because whoever takes it leaves null behind under a shared
 * lock.
 */
#include "host/Halvex/reactive/Disposable.h"

#include <mutex>

namespace orvane {
namespace {

std::function<void()> exchangeAtomically(std::function<void()>& end, std::function<void()> replacement) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return std::exchange(end, std::move(replacement));
}

} // namespace

Disposable::Disposable(Disposable&& other) noexcept : end_(exchangeAtomically(other.end_, nullptr)) {}

Disposable& Disposable::operator=(Disposable other) noexcept {
    // The old handler is swapped out and runs only after the new one is in place.
    other.end_ = exchangeAtomically(end_, std::move(other.end_));
    other.dispose();
    return *this;
}

Disposable::~Disposable() {
    dispose();
}

void Disposable::dispose() {
    // Called after the lock is released, so it may dispose of others.
    if (const auto end = exchangeAtomically(end_, nullptr))
        end();
}

} // namespace orvane

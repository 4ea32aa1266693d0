/*
 * Books one beat at a time on the main run loop; a repeating timer books the next before it runs
 * its block.
 */
#include "platform/core/runloop/NSTimer.h"

#include <cmath>

namespace orvane {
namespace {

constexpr TimeInterval shortestInterval = 0.0001;

} // namespace

Ref<NSTimer> NSTimer::scheduled(TimeInterval interval, Block block) {
    return make<NSTimer>(interval, false, std::move(block));
}

Ref<NSTimer> NSTimer::scheduledRepeating(TimeInterval interval, Block block) {
    return make<NSTimer>(interval, true, std::move(block));
}

NSTimer::NSTimer(TimeInterval interval, bool repeats, Block block)
    : interval_(std::fmax(interval, repeats ? shortestInterval : 0)), repeats_(repeats), block_(std::move(block)) {
    scheduleNextBeat();
}

NSTimer::~NSTimer() {
    invalidate();
}

void NSTimer::invalidate() {
    RunLoop::main().cancel(pending_);
    const Block released = std::exchange(block_, nullptr); // It may own this timer, so it goes last.
}

void NSTimer::scheduleNextBeat() {
    // Beats are counted from the start, so lateness doesn't add up. With a start of 100 and an
    // interval of 2, a first firing delayed to 107 books beat 4, at 108.
    const double beatsPassed = repeats_ ? std::floor((Clock::uptime() - start_) / interval_) : 0;
    beat_ = std::fmax(beat_, beatsPassed) + 1;
    pending_ = RunLoop::main().schedule(start_ + beat_ * interval_, weakly(this, &NSTimer::fire));
}

void NSTimer::fire() {
    // A copy, since `invalidate` empties `block_` before the call below.
    const Block block = block_;
    if (repeats_)
        scheduleNextBeat();
    else
        invalidate();
    if (block)
        block();
}

} // namespace orvane

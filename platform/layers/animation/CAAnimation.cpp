/*
 * Turns a clock time into progress through a run, taking repeats, reversal and fill mode into
 * account.
 */
#include "platform/layers/animation/CAAnimation.h"

#include <cmath>

namespace orvane {

TimeInterval CAAnimation::activeDuration() const {
    return duration > 0 ? duration * (autoreverses ? 2 : 1) * (repeatCount > 0 ? repeatCount : 1) : 0;
}

std::optional<double> CAAnimation::progressAt(TimeInterval time) const {
    using enum CAMediaTimingFillMode;
    const TimeInterval elapsed = time - beginTime;
    const bool hasEnded = elapsed >= activeDuration();
    if (fillMode != both && ((elapsed < 0 && fillMode != backwards) || (hasEnded && fillMode != forwards)))
        return std::nullopt;
    // Without a duration it jumps from 0 to 1, or stays at 0 if it reverses.
    if (!(duration > 0))
        return hasEnded && !autoreverses ? 1 : 0;

    const double runsPerCycle = autoreverses ? 2 : 1;
    const double runs = (std::fmin(std::fmax(elapsed, 0), activeDuration()) + timeOffset) / duration;
    double inCycle = runs - std::floor(runs / runsPerCycle) * runsPerCycle;
    // Two runs of 1 s end at runs = 2, which wraps to 0 and would show the first value instead of
    // the last.
    if (hasEnded && inCycle < 1e-9)
        inCycle = runsPerCycle;
    return timingFunction.progress(inCycle > 1 ? 2 - inCycle : inCycle);
}

} // namespace orvane

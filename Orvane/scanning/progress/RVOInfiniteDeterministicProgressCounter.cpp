#include "Orvane/scanning/progress/RVOInfiniteDeterministicProgressCounter.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// Close to log2(11), which puts the curve at 0.9 after the almost-done duration.
constexpr double curveExponent = 3.4595;
constexpr double ceiling = 0.99;

} // namespace

RVOInfiniteDeterministicProgressCounter::RVOInfiniteDeterministicProgressCounter(Block withBlock)
    : block_(std::move(withBlock)) {}

RVOInfiniteDeterministicProgressCounter::~RVOInfiniteDeterministicProgressCounter() {
    stop();
}

void RVOInfiniteDeterministicProgressCounter::fillUp(double fillUpDuration, Completion completion) {
    fillUpDuration_ = fillUpDuration;
    completion_ = std::move(completion);
    fillingUp_ = true;
    fillUpBeginTime_ = timeElapsed_;
}

void RVOInfiniteDeterministicProgressCounter::start() {
    if (timer_)
        return;
    timeElapsed_ = 0;
    fillUpBeginTime_ = 0;
    fillingUp_ = false;
    // The timer doesn't keep the counter alive: the counter invalidates it when it goes.
    timer_ = NSTimer::scheduledRepeating(timeInterval_, [this] { timerTick(); });
}

void RVOInfiniteDeterministicProgressCounter::stop() {
    if (const auto timer = std::exchange(timer_, nullptr))
        timer->invalidate();
}

double RVOInfiniteDeterministicProgressCounter::curve(double time) const {
    const double almostDone = almostDoneDuration_;
    return ceiling - ceiling * std::pow(almostDone / (time + almostDone), curveExponent);
}

void RVOInfiniteDeterministicProgressCounter::timerTick() {
    const Ref held = this; // The block or the completion may release the counter.
    const double time = timeElapsed_ + timeInterval_;
    timeElapsed_ = time;

    double progress = curve(time);
    if (fillingUp_) {
        const double base = curve(fillUpBeginTime_);
        const double share = (time - fillUpBeginTime_) / fillUpDuration_;
        progress = std::min(base + (1 - base) * (share * share), 1.0);
    }
    const NSTimer* timer = timer_.get();
    invokeCallback(*this, block_, static_cast<CGFloat>(progress));
    if (progress < 1 || timer_.get() != timer || !timer)
        return; // Not there yet, or stopped or restarted by the block.
    stop();
    invokeCallback(*this, completion_);
}

} // namespace orvane

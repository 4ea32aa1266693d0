/*
 * Paces what a scanning screen shows against a minimal duration. Ticks advance the elapsed time,
 * while update and setOperationFinished change the real progress; all of them lead to push, which
 * works out the shown value and sends it to the screen. When that value is full and the work is
 * marked finished, push goes on to finish.
 */
#include "Orvane/scanning/screens/ProgressTimer.h"

#include "platform/core/runloop/DispatchQueue.h"

#include <cmath>

namespace orvane {
namespace {

constexpr double tickInterval = 0.1;
constexpr double finishDelay = 0.25;

} // namespace

ProgressTimer::ProgressTimer(double minimalProgressDuration) : minimalProgressDuration_(minimalProgressDuration) {}

ProgressTimer::~ProgressTimer() {
    invalidateTimer();
}

void ProgressTimer::setup(Weak<ProgressTimerDelegate> delegate, Ref<ScreenViewForScanningProtocol> scanningView) {
    delegate_ = std::move(delegate);
    scanningView_ = std::move(scanningView);
}

void ProgressTimer::startTimer() {
    invalidateTimer();
    actualProgress_ = 0;
    push();
    timer_ = NSTimer::scheduledRepeating(tickInterval, weakly(this, &ProgressTimer::updateElapsedTime));
}

void ProgressTimer::stopTimer() {
    invalidateTimer();
}

void ProgressTimer::update(CGFloat progress) {
    actualProgress_ = progress;
    push();
}

void ProgressTimer::setOperationFinished() {
    isActualOperationFinished_ = true;
    actualProgress_ = 1.0;
    push();
}

void ProgressTimer::updateElapsedTime() {
    elapsedTime_ = elapsedTime_ + tickInterval;
    // Once the duration has passed time no longer holds the progress back, so ticking ends, but
    // the push below still shows this last step.
    if (elapsedTime_ >= minimalProgressDuration_)
        invalidateTimer();
    if (adjustedProgress_ < actualProgress_)
        push();
}

void ProgressTimer::push() {
    const double share = elapsedTime_ / minimalProgressDuration_;
    const CGFloat actual = actualProgress_;
    // With a duration of 2 s, 0.5 s passed and a real progress of 0.8, the share 0.25 is shown. A
    // duration of 0 gives 0 / 0 before the first tick, which is not a number, so the real progress
    // is shown.
    const CGFloat shown = std::isnan(share) ? actual
                          : share <= 1      ? std::min<CGFloat>(share, actual)
                          : actual >= 1     ? 1
                                            : actual;
    adjustedProgress_ = shown;
    // Kept for the call: the screen may lead the host to drop this timer.
    const Ref<ProgressTimer> keepAlive(this);
    if (scanningView_)
        scanningView_->setProgress(shown);
    if (shown >= 1 && isActualOperationFinished_)
        finish();
}

void ProgressTimer::finish() {
    if (scanningView_)
        scanningView_->scanFinished();
    invalidateTimer();
    // Both links are weak: if the timer or the delegate is gone when the delay ends, nobody is
    // told.
    DispatchQueue::main().asyncAfter(finishDelay, weakly(this, [this] {
                                         if (const Ref<ProgressTimerDelegate> delegate = delegate_.lock())
                                             delegate->progressTimerDidFinish();
                                     }));
}

void ProgressTimer::invalidateTimer() {
    if (const Ref<NSTimer> timer = std::exchange(timer_, nullptr))
        timer->invalidate();
}

} // namespace orvane

#pragma once

#include "platform/core/runloop/NSTimer.h"
#include "platform/graphics/Geometry.h"

namespace orvane {

/// A progress for work of unknown length that follows a fixed curve, tick by tick: fast at first, about 0.9 after
/// `almostDoneDuration`, then creeping towards 0.99 without reaching it. A fill-up takes it to exactly 1.
///
/// The values depend only on the number of ticks, so the same calls always give the same values.
class RVOInfiniteDeterministicProgressCounter : public Object {
public:
    using Block = std::function<void(CGFloat progress)>;
    using Completion = std::function<void()>;

    /// Nothing runs until `start`.
    explicit RVOInfiniteDeterministicProgressCounter(Block withBlock);
    ~RVOInfiniteDeterministicProgressCounter() override;

    /// Seconds, 3 at first.
    virtual double almostDoneDuration() const { return almostDoneDuration_; }
    virtual void setAlmostDoneDuration(double duration) { almostDoneDuration_ = duration; }
    /// Seconds, 0.5 at first.
    virtual double fillUpDuration() const { return fillUpDuration_; }
    virtual void setFillUpDuration(double duration) { fillUpDuration_ = duration; }
    /// What each tick adds to the elapsed time, 1/30 s at first. A change while running keeps the timer's beat.
    virtual double timeInterval() const { return timeInterval_; }
    virtual void setTimeInterval(double interval) { timeInterval_ = interval; }

    /// Fills up from the present value to 1 in `fillUpDuration` seconds, then calls `completion`, which replaces the
    /// one given before. It must be asked for while the counter runs: the next `start` drops the request.
    virtual void fillUp(double fillUpDuration, Completion completion);
    /// Begins a run from the start of the curve. Does nothing while running.
    virtual void start();
    /// No more values and no completion. The state of the run stays until the next `start`.
    virtual void stop();

    bool isRunning() const { return timer_ != nullptr; }

protected:
    virtual void timerTick();

private:
    double curve(double time) const;

    double almostDoneDuration_ = 3.0;
    double fillUpDuration_ = 0.5;
    double timeInterval_ = 1.0 / 30.0;
    Ref<NSTimer> timer_;
    double timeElapsed_ = 0;
    double fillUpBeginTime_ = 0;
    bool fillingUp_ = false;
    Block block_;
    Completion completion_;
};

} // namespace orvane

#pragma once

#include "Orvane/scanning/progress/RVOInfiniteDeterministicProgressCounter.h"

namespace orvane {

/// A believable progress for one piece of work of unknown length. The progress climbs for at least a minimum duration,
/// and only once that is over and the work has been reported done does it fill up to 1 in half a second and call the
/// completion, once.
///
/// The host holds it for as long as it wants the progress: released, it stops. Nothing of a run outlives `clear` or
/// the next `start`.
class ORVFakeWorkProgressTimer : public Object {
public:
    using ProgressTick = RVOInfiniteDeterministicProgressCounter::Block;
    using Completion = std::function<void()>;

    /// The first value comes a tick after the call. A run still going is dropped first, without its completion.
    void start(double minimumDuration, double almostDoneDuration, ProgressTick progressTick, Completion completion);
    /// May come before `start`, in which case the next run ends as soon as its minimum duration is over.
    void notifyWorkDone();
    /// Ends the run without its completion. It may be called from the progress or the completion.
    void clear();

private:
    void minimumDurationDidPass();
    void finishFakeProgress();

    bool fetchCompleted_ = false;
    Ref<NSTimer> timer_;
    Ref<RVOInfiniteDeterministicProgressCounter> counter_;
    Completion completion_;
};

} // namespace orvane

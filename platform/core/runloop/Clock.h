#pragma once

namespace orvane {

/// Seconds.
using TimeInterval = double;

/// The one source of time for timers, delays, animations and dates. `ManualClock` replaces it. Any thread.
namespace Clock {

/// Time since an arbitrary moment. It never goes back.
TimeInterval uptime();
/// Time since the start of 1970, UTC.
TimeInterval timeIntervalSince1970();
bool isManual();

} // namespace Clock

/// Stops the clock for as long as it exists; time then passes only in `advance`. One at a time, main thread only.
class ManualClock {
public:
    /// Monday, 16 March 2026, 09:30 UTC.
    static constexpr TimeInterval defaultDate = 1773653400;

    explicit ManualClock(TimeInterval timeIntervalSince1970 = defaultDate);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Lets time pass. Each timer fires at its own moment, and before and after each all queues run empty.
    void advance(TimeInterval seconds);
    /// Sets the date as a person would: no time passes and no timer fires.
    void setTimeIntervalSince1970(TimeInterval date);
};

} // namespace orvane

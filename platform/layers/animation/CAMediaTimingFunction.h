#pragma once

namespace orvane {

/// The pacing of an animation: a cubic curve from (0, 0) to (1, 1) with two control points. The default is linear.
struct CAMediaTimingFunction {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static CAMediaTimingFunction linear() { return {}; }
    static CAMediaTimingFunction easeOut() { return {0, 0, 0.58, 1}; }
    static CAMediaTimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
    /// That of implicit animations.
    static CAMediaTimingFunction standard() { return {0.25, 0.1, 0.25, 1}; }

    /// The progress made after a share of the time, which is limited to 0 to 1.
    double progress(double time) const;

    bool operator==(const CAMediaTimingFunction&) const = default;
};

} // namespace orvane

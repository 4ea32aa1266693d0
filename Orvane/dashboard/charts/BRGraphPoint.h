#pragma once

namespace orvane {

/// One point of a chart's series. For a series built from samples, `x` is the sample's index.
struct BRGraphPoint {
    static const BRGraphPoint zero;

    double x = 0;
    double y = 0;

    bool operator==(const BRGraphPoint&) const = default;
};

inline constexpr BRGraphPoint BRGraphPoint::zero{0, 0};

} // namespace orvane

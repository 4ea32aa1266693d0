#pragma once

#include "Orvane/dashboard/charts/BRGraphPoint.h"
#include "platform/core/Weak.h"

#include <optional>
#include <vector>

namespace orvane {

class BRGraphPresenterProtocol;

/// The series of one chart layer, which a host fills. The layer makes it and hears of every change.
class BRGraphData final : public Object {
public:
    const std::vector<BRGraphPoint>& points() const { return points_; }
    /// The `y` of every point.
    std::vector<double> regularSamples() const;
    /// One point a sample, at x 0, 1, 2 … Keeps at most the first `maxSampleCount`.
    void setRegularSamples(const std::vector<double>& samples, std::optional<int> maxSampleCount = std::nullopt);
    /// Keeps at most the first `maxCount` points, and tells the observer even when nothing changed. A value that is not
    /// a number counts as 0, and so does a negative count.
    void setPoints(std::vector<BRGraphPoint> points, std::optional<int> maxCount = std::nullopt);

    /// The layer that draws the series.
    BRGraphPresenterProtocol* observer() const { return observer_.get(); }
    void setObserver(Weak<BRGraphPresenterProtocol> observer) { observer_ = std::move(observer); }

private:
    Weak<BRGraphPresenterProtocol> observer_;
    std::vector<BRGraphPoint> points_;
};

} // namespace orvane

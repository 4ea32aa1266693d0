/*
 * Funnels both ways of filling the series through setPoints(), which trims, cleans and stores the
 * points and then notifies the observer.
 */
#include "Orvane/dashboard/charts/BRGraphData.h"

#include "Orvane/dashboard/charts/BRGraphPresenterProtocol.h"

#include <algorithm>
#include <cmath>

namespace orvane {

std::vector<double> BRGraphData::regularSamples() const {
    std::vector<double> samples;
    samples.reserve(points_.size());
    for (const auto& point : points_)
        samples.push_back(point.y);
    return samples;
}

void BRGraphData::setRegularSamples(const std::vector<double>& samples, std::optional<int> maxSampleCount) {
    std::vector<BRGraphPoint> points;
    points.reserve(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index)
        points.push_back({static_cast<double>(index), samples[index]});
    setPoints(std::move(points), maxSampleCount);
}

void BRGraphData::setPoints(std::vector<BRGraphPoint> points, std::optional<int> maxCount) {
    // The count is raised to 0 before the cast, as a negative one would become a huge unsigned
    // number. With a count of 2, five points keep the first two.
    if (maxCount && points.size() > static_cast<std::size_t>(std::max(*maxCount, 0)))
        points.resize(static_cast<std::size_t>(std::max(*maxCount, 0)));
    for (auto& [x, y] : points) {
        x = std::isnan(x) ? 0 : x;
        y = std::isnan(y) ? 0 : y;
    }
    // Stored before the call below, because the observer reads the series back through points().
    points_ = std::move(points);
    if (const auto observer = observer_.lock())
        observer->dataDidChange();
}

} // namespace orvane

/*
 * Finds the pair of neighbouring values that the progress falls between and writes their blend to
 * the presentation layer. Up to the first time, from the last one on, and for discrete steps, one
 * value is written unblended.
 */
#include "platform/layers/animation/CAKeyframeAnimation.h"

#include "platform/layers/CALayer.h"

#include <algorithm>

namespace orvane {

CAKeyframeAnimation::CAKeyframeAnimation(std::string path, std::vector<CAValue> keyValues)
    : keyPath(std::move(path)), values(std::move(keyValues)) {}

std::shared_ptr<CAAnimation> CAKeyframeAnimation::copy() const {
    return std::make_shared<CAKeyframeAnimation>(*this);
}

void CAKeyframeAnimation::apply(CALayer& presentation, double progress) const {
    if (values.empty())
        return;
    const int last = static_cast<int>(values.size()) - 1;
    const bool isDiscrete = calculationMode == CalculationMode::discrete;
    const auto timeOf = [&](int index) {
        // Four even values fall at 0, 1/3, 2/3 and 1, but at 0, 0.25, 0.5 and 0.75 when discrete,
        // so that the last also gets its turn. A lone value divides by 1, not 0.
        return keyTimes.size() == values.size() ? keyTimes[index]
                                                : index / std::max(last + (isDiscrete ? 1.0 : 0.0), 1.0);
    };
    int index = 0;
    while (index < last && timeOf(index + 1) <= progress)
        ++index;
    if (index == last || isDiscrete || progress <= timeOf(index))
        return presentation.setValueForKeyPath(keyPath, values[index]);

    // The loop and the return above leave timeOf(index) < progress < timeOf(index + 1), so the
    // divisor is above zero even where key times repeat.
    const double t = (progress - timeOf(index)) / (timeOf(index + 1) - timeOf(index));
    const CAValue &from = values[index], &to = values[index + 1];
    CAValue value = interpolate(from, to, t);
    if (calculationMode == CalculationMode::cubic) {
        // A Catmull-Rom spline as a pyramid of interpolations, which serves every kind of value.
        const CAValue before = index > 0 ? interpolate(values[index - 1], from, t + 1) : value;
        const CAValue after = index + 1 < last ? interpolate(to, values[index + 2], t - 1) : value;
        value = interpolate(interpolate(before, value, (t + 1) / 2), interpolate(value, after, t / 2), t);
    }
    presentation.setValueForKeyPath(keyPath, value);
}

} // namespace orvane

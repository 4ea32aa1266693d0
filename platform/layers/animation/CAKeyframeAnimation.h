#pragma once

#include "platform/layers/animation/CAAnimation.h"
#include "platform/layers/animation/CAValue.h"

namespace orvane {

/// Takes one property of a layer through a list of values.
class CAKeyframeAnimation final : public CAAnimation {
public:
    /// Cubic passes through the values on a smooth curve.
    enum class CalculationMode { linear, discrete, cubic };

    CAKeyframeAnimation(std::string keyPath, std::vector<CAValue> values);

    std::string keyPath;
    std::vector<CAValue> values;
    /// From 0 to 1, one for each value. Otherwise the values are spread evenly.
    std::vector<double> keyTimes;
    CalculationMode calculationMode = CalculationMode::linear;

    std::shared_ptr<CAAnimation> copy() const override;
    void apply(CALayer& presentation, double progress) const override;
};

} // namespace orvane

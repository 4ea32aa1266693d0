/*
 * Writes a blend of two values into a presentation layer, first reading what the layer holds so
 * that it can fill in for an absent end.
 */
#include "platform/layers/animation/CABasicAnimation.h"

#include "platform/layers/CALayer.h"

namespace orvane {

CABasicAnimation::CABasicAnimation(std::string path, std::optional<CAValue> from, std::optional<CAValue> to)
    : keyPath(std::move(path)), fromValue(std::move(from)), toValue(std::move(to)) {}

std::shared_ptr<CAAnimation> CABasicAnimation::copy() const {
    return std::make_shared<CABasicAnimation>(*this);
}

void CABasicAnimation::apply(CALayer& presentation, double progress) const {
    // A key path without a value leaves the layer as it was.
    if (const auto own = presentation.valueForKeyPath(keyPath))
        presentation.setValueForKeyPath(keyPath,
                                        interpolate(fromValue.value_or(*own), toValue.value_or(*own), progress));
}

} // namespace orvane

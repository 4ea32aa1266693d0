#pragma once

#include "platform/layers/animation/CAAnimation.h"
#include "platform/layers/animation/CAValue.h"

namespace orvane {

/// Takes one property of a layer from one value to another. `CALayer::valueForKeyPath` lists the key paths.
class CABasicAnimation final : public CAAnimation {
public:
    explicit CABasicAnimation(std::string keyPath = {}, std::optional<CAValue> fromValue = {},
                              std::optional<CAValue> toValue = {});

    std::string keyPath;
    /// The layer's own value stands in for one that is absent.
    std::optional<CAValue> fromValue, toValue;

    std::shared_ptr<CAAnimation> copy() const override;
    void apply(CALayer& presentation, double progress) const override;
};

} // namespace orvane

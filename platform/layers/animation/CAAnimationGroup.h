#pragma once

#include "platform/layers/animation/CAAnimation.h"

#include <vector>

namespace orvane {

/// Runs animations on one timeline. Each keeps its own timing inside a run of the group, and is cut off at its end.
class CAAnimationGroup final : public CAAnimation {
public:
    void add(const CAAnimation& animation);
    const std::vector<std::shared_ptr<const CAAnimation>>& animations() const { return animations_; }

    std::shared_ptr<CAAnimation> copy() const override;
    void apply(CALayer& presentation, double progress) const override;

private:
    std::vector<std::shared_ptr<const CAAnimation>> animations_;
};

} // namespace orvane

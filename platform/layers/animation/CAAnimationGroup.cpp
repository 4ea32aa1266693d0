/*
 * Plays animations on the group's own time: halfway through a group of 2 s, a child with beginTime
 * 1 just starts, and children without effect are skipped.
 */
#include "platform/layers/animation/CAAnimationGroup.h"

namespace orvane {

void CAAnimationGroup::add(const CAAnimation& animation) {
    animations_.push_back(animation.copy());
}

std::shared_ptr<CAAnimation> CAAnimationGroup::copy() const {
    return std::make_shared<CAAnimationGroup>(*this);
}

void CAAnimationGroup::apply(CALayer& presentation, double progress) const {
    for (const auto& animation : animations_) {
        if (const auto own = animation->progressAt(progress * duration))
            animation->apply(presentation, *own);
    }
}

} // namespace orvane

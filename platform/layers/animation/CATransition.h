#pragma once

#include "platform/layers/animation/CAAnimation.h"

#include <string_view>

namespace orvane {

enum class CATransitionType { fade, moveIn, push, reveal };
/// The side of the screen that the movement starts from.
enum class CATransitionSubtype { fromLeft, fromRight, fromTop, fromBottom };

/// The key that every transition is kept under, so a layer has one at a time.
inline constexpr std::string_view kCATransition = "transition";

/// Goes from how a layer and its sublayers look now to how they look afterwards. Add it first, then make the changes.
class CATransition final : public CAAnimation {
public:
    CATransitionType type = CATransitionType::fade;
    std::optional<CATransitionSubtype> subtype;

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CATransition>(*this); }
    /// A transition changes no property: the compositor draws it.
    void apply(CALayer&, double) const override {}
};

} // namespace orvane

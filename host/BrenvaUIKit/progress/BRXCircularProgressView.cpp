/*
 * Draws a ring whose arc either measures progress or turns endlessly as a spinner. The base class
 * gets the ring's path and length from track, while updateAnimations adds or removes the turning.
 * The accessibility methods follow the same isAnimating state, so what is announced matches what
 * is drawn.
 */
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/CABasicAnimation.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace orvane {
namespace {

constexpr CGFloat fullTurn = 2 * std::numbers::pi;
constexpr CGFloat smallSide = 16;
constexpr auto spinKey = "spin";

} // namespace

void BRXCircularProgressView::apply(BRXComponentType::BRXCircularProgressView,
                                    OptionSet<ConstraintDimension> withConstraints) {
    setProgressLine({{.color = brx::accent(), .width = 2, .cap = CGLineCap::round}});
    setBackgroundLine({{.color = brx::accent().withAlphaComponent(0.2), .width = 2}});
    // This is the length of the arc that goes round, not a measure of work done.
    setProgress(0.3);

    // The former constraints go first, so that applying the style again with other dimensions
    // leaves none of them in force.
    NSLayoutConstraint::deactivate(std::exchange(sizeConstraints_, {}));
    if (withConstraints.contains(ConstraintDimension::width))
        sizeConstraints_.push_back(widthAnchor() == smallSide);
    if (withConstraints.contains(ConstraintDimension::height))
        sizeConstraints_.push_back(heightAnchor() == smallSide);
    if (!sizeConstraints_.empty())
        setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate(sizeConstraints_);
}

NSAccessibilityValue BRXCircularProgressView::accessibilityValue() const {
    return isAnimating() ? NSAccessibilityValue{} : BRXProgressView::accessibilityValue();
}

NSAccessibilityRole BRXCircularProgressView::accessibilityRole() const {
    return isAnimating() ? NSAccessibilityRole::busyIndicator : BRXProgressView::accessibilityRole();
}

BRXProgressView::Track BRXCircularProgressView::track() const {
    // The line lies half on each side of its path, so the thickness comes off first: 16 points
    // with a thickness of 2 give radius 7, and the outer edge reaches 8. In tiny bounds the radius
    // stops at zero.
    const CGFloat radius = std::max(std::min(bounds().width(), bounds().height()) - thickness(), 0.0) / 2;
    CGPath path;
    // With y pointing up, a quarter turn is the top; subtracting a full turn from there goes
    // clockwise once round.
    path.addArc(bounds().center(), radius, fullTurn / 4, fullTurn / 4 - fullTurn, true);
    return {path, radius * fullTurn, true};
}

void BRXCircularProgressView::updateAnimations() {
    if (!isAnimating())
        return progressLayer()->removeAnimation(spinKey);
    // A whole turn ends where it began, so the repeats join without a jump. It is negative to go
    // clockwise, the way the arc fills.
    CABasicAnimation spin("transform.rotation.z", 0.0, -fullTurn);
    spin.duration = 1;
    spin.repeatCount = std::numeric_limits<double>::infinity();
    progressLayer()->add(spin, spinKey);
}

} // namespace orvane

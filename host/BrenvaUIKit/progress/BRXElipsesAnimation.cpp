/*
 * Turns three outlined ellipses at different speeds while animating, and shows a single circle
 * once finished. updateAnimations settles opacity and rotation from isAnimating and isFinished_,
 * then asks for display, and updateLayer gives the three layers one shared shape. They look
 * different only through their rotation and opacity.
 */
#include "host/BrenvaUIKit/progress/BRXElipsesAnimation.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace orvane {
namespace {

struct Orbit {
    /// Of half a turn, after which an ellipse looks the same again.
    TimeInterval duration;
    // The sign of the turn: 1 is counterclockwise and -1 clockwise, with y pointing up.
    CGFloat direction;
    CGFloat opacity;
};

constexpr std::array<Orbit, 3> orbits{{{2.4, -1, 0.8}, {3.1, 1, 0.5}, {4.3, -1, 0.3}}};
constexpr CGFloat flattening = 0.88;
constexpr auto orbitKey = "orbit";

} // namespace

BRXElipsesAnimation::BRXElipsesAnimation() : color_(brx::accent()) {
    for (auto& ellipse : ellipses_) {
        ellipse = make<CAShapeLayer>();
        ellipse->setFillColor(NSColor::clear());
        ellipse->setOpacity(0);
        layer()->addSublayer(ellipse);
    }
}

void BRXElipsesAnimation::Style::apply(const Settings& settings) const {
    view.color_ = settings.color.value_or(view.color_);
    view.lineWidth_ = settings.lineWidth.value_or(view.lineWidth_);
    view.padding_ = settings.padding.value_or(view.padding_);
    view.setNeedsDisplay();
}

void BRXElipsesAnimation::finish() {
    stopAnimating();
    // Set after stopping, because updateAnimations clears the flag for as long as the view is
    // animating.
    isFinished_ = true;
    updateAnimations();
}

void BRXElipsesAnimation::restartAnimating() {
    // Leaves isAnimating as it is: a running view gets its rotations anew, and one that is not
    // running goes blank.
    isFinished_ = false;
    updateAnimations();
}

void BRXElipsesAnimation::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    setNeedsDisplay();
}

void BRXElipsesAnimation::updateAnimations() {
    isFinished_ = isFinished_ && !isAnimating();
    for (std::size_t index = 0; index < orbits.size(); ++index) {
        const Orbit& orbit = orbits[index];
        CAShapeLayer& ellipse = *ellipses_[index];
        // Once finished, the first layer alone stays visible as the circle, at its usual opacity
        // of 0.8.
        ellipse.setOpacity(isAnimating() || (isFinished_ && index == 0) ? orbit.opacity : 0);
        if (!isAnimating()) {
            ellipse.removeAnimation(orbitKey);
            continue;
        }
        // Half a turn brings an ellipse back to the same look, so the repeat does not show.
        CABasicAnimation turn("transform.rotation.z", 0.0, orbit.direction * std::numbers::pi);
        turn.duration = orbit.duration;
        // Starts the ellipses at different angles, so they do not lie on top of each other at
        // first. The second begins 3.1 / 5 = 0.62 seconds in, a fifth of its half turn or 36
        // degrees; the third begins at 72 degrees the other way.
        turn.timeOffset = orbit.duration * static_cast<double>(index) / 5;
        turn.repeatCount = std::numeric_limits<double>::infinity();
        ellipse.add(turn, orbitKey);
    }
    // The shared path changes between ellipse and circle with isFinished_, so it has to be built
    // again.
    setNeedsDisplay();
}

void BRXElipsesAnimation::updateLayer() {
    // Half the line falls outside the path on each side, so one line width comes off along with
    // the padding. Bounds of 40 with no padding and a line of 1.5 give 38.5. The longer axis has
    // this length, so the ellipse stays within the bounds at every angle.
    const CGFloat side = std::max(std::min(bounds().width(), bounds().height()) - 2 * padding_ - lineWidth_, 0.0);
    const CGPath outline = CGPath::ellipse(bounds().centered({side, isFinished_ ? side : side * flattening}));
    CATransaction::withoutActions([&] {
        for (const auto& ellipse : ellipses_) {
            ellipse->setFrame(bounds());
            ellipse->setPath(outline);
            ellipse->setStrokeColor(color_);
            ellipse->setLineWidth(lineWidth_);
        }
    });
}

} // namespace orvane

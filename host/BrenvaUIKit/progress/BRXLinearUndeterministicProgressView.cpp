/*
 * Sweeps a stroke of fixed length to and fro with two endless animations, one for each end of the
 * stroke. A resize only lays the line anew, and `updateAnimations` adds or removes the sweep
 * according to `isAnimating`.
 */
#include "host/BrenvaUIKit/progress/BRXLinearUndeterministicProgressView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <limits>

namespace orvane {
namespace {

constexpr CGFloat strokeShare = 0.25;

} // namespace

BRXLinearUndeterministicProgressView::BRXLinearUndeterministicProgressView() {
    layer()->setBackgroundColor(brx::accent().withAlphaComponent(0.2));
    layer()->addSublayer(stroke_);
    stroke_->setFillColor(NSColor::clear());
    stroke_->setStrokeColor(brx::accent());
    // The layer's own stroke is empty, so nothing shows once the animations are removed.
    stroke_->setStrokeEnd(0);
    setAccessibilityRole(NSAccessibilityRole::busyIndicator); // It measures nothing.
}

void BRXLinearUndeterministicProgressView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    CGPath line;
    line.move({0, size.height / 2});
    line.addLine({size.width, size.height / 2});
    CATransaction::withoutActions([&] {
        stroke_->setFrame(bounds());
        stroke_->setPath(line);
        stroke_->setLineWidth(size.height);
    });
}

void BRXLinearUndeterministicProgressView::updateAnimations() {
    if (!isAnimating())
        return stroke_->removeAllAnimations();
    // Both ends move 0.75 of the line with the same timing, which keeps the stroke a quarter long:
    // on a bar of 200 it goes from 0–50 to 150–200.
    for (auto sweep :
         {CABasicAnimation("strokeStart", 0.0, 1 - strokeShare), CABasicAnimation("strokeEnd", strokeShare, 1.0)}) {
        sweep.duration = 1.1;
        sweep.autoreverses = true;
        sweep.repeatCount = std::numeric_limits<double>::infinity();
        sweep.timingFunction = CAMediaTimingFunction::easeInEaseOut();
        // With the key path as key, adding a sweep again replaces the old one.
        stroke_->add(sweep, sweep.keyPath);
    }
}

} // namespace orvane

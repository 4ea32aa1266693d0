/*
 * Draws progress along a straight horizontal line, from right to left where the layout runs that
 * way. The base class asks `track` for the line and strokes both layers along it; `updateLines`
 * then adds the round ends and the gradient. With a gradient set, the progress layer is the
 * gradient's mask instead of a layer of its own.
 */
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"

namespace orvane {

void BRXLinearProgressView::setBarStyle(BarStyle style) {
    barStyle_ = style;
    setNeedsDisplay();
}

void BRXLinearProgressView::setProgressGradient(std::optional<BRXGradient> gradient) {
    progressGradient_ = std::move(gradient);
    if (progressGradient_ && !gradientLayer_) {
        gradientLayer_ = make<CAGradientLayer>();
        // A mask must not have a superlayer, so the progress layer leaves the view first.
        progressLayer()->removeFromSuperlayer();
        gradientLayer_->setMask(progressLayer());
        layer()->addSublayer(gradientLayer_);
    } else if (!progressGradient_ && gradientLayer_) {
        gradientLayer_->setMask(nullptr);
        std::exchange(gradientLayer_, nullptr)->removeFromSuperlayer();
        layer()->addSublayer(progressLayer());
    }
    setNeedsDisplay();
}

bool BRXLinearProgressView::isRightToLeft() const {
    return userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

BRXProgressView::Track BRXLinearProgressView::track() const {
    const bool hasCaps = barStyle_ == BarStyle::round || progressLine().cap != CGLineCap::butt ||
                         backgroundLine().cap != CGLineCap::butt;
    // Caps reach half a line width past the ends. With a thickness of 4, a bar 200 wide has its
    // path from 2 to 198.
    const CGRect room = bounds().insetBy(hasCaps ? thickness() / 2 : 0, 0);
    CGPath path;
    path.move({isRightToLeft() ? room.maxX() : room.minX(), room.midY()});
    path.addLine({isRightToLeft() ? room.minX() : room.maxX(), room.midY()});
    return {path, room.width(), false};
}

void BRXLinearProgressView::updateLines() {
    // Goes first, as it sets the caps from the line styles and would undo the round ones.
    BRXProgressView::updateLines();
    if (barStyle_ == BarStyle::round) {
        trackLayer()->setLineCap(CGLineCap::round);
        progressLayer()->setLineCap(CGLineCap::round);
    }
    if (gradientLayer_) {
        const CGFloat start = isRightToLeft() ? 1 : 0;
        gradientLayer_->setFrame(bounds());
        BRXLinearGradientSettings{*progressGradient_, {start, 0.5}, {1 - start, 0.5}}.applyTo(*gradientLayer_);
    }
}

} // namespace orvane

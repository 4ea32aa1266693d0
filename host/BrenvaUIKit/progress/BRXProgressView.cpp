/*
 * Keeps the progress and two line styles, and draws them as two shape layers on one path. Setters
 * only store a value and ask for display; `updateLayer` then calls `updateLines`, which gets the
 * path from the subclass's `track`. Line widths also decide the thickness, so changing a line
 * invalidates the intrinsic size as well.
 */
#include "host/BrenvaUIKit/progress/BRXProgressView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <algorithm>

namespace orvane {

BRXProgressView::BRXProgressView()
    : progressLine_{{.color = brx::accent(), .width = 4, .cap = CGLineCap::round}},
      backgroundLine_{{.color = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight),
                       .width = 4,
                       .cap = CGLineCap::round}} {
    layer()->addSublayer(trackLayer_);
    layer()->addSublayer(progressLayer_);
    setAccessibilityRole(NSAccessibilityRole::progressIndicator);
}

void BRXProgressView::setProgress(CGFloat progress) {
    // Comparisons with NaN are false, so it ends up as 0, just as negative values do.
    const CGFloat limited = progress > 0 ? std::min(progress, 1.0) : 0; // Also for what is not a number.
    // An unchanged value, such as 1.2 after 1, causes neither a redraw nor a notification.
    if (std::exchange(progress_, limited) == limited)
        return;
    setNeedsDisplay();
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

void BRXProgressView::setProgressLine(BRXLineStyle line) {
    progressLine_ = std::move(line);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void BRXProgressView::setBackgroundLine(BRXLineStyle line) {
    backgroundLine_ = std::move(line);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void BRXProgressView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    setNeedsDisplay();
}

CGFloat BRXProgressView::thickness() const {
    return std::max(progressLine_.width, backgroundLine_.width);
}

void BRXProgressView::updateLayer() {
    CATransaction::withoutActions([this] { updateLines(); });
}

void BRXProgressView::updateLines() {
    const Track line = track();
    for (const auto& [shape, style] :
         {std::tie(trackLayer_, backgroundLine_), std::tie(progressLayer_, progressLine_)}) {
        shape->setFrame(bounds());
        shape->setPath(line.path);
        style.applyTo(*shape, line.length, line.isClosed);
    }
    // The path and its dashes are laid out for the whole length and progress only cuts the stroke
    // off, so dashes stay in place as it grows.
    progressLayer_->setStrokeEnd(progress_);
}

} // namespace orvane

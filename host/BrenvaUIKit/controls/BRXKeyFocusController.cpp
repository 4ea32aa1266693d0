/*
 * Draws the keyboard focus as two nested layers, a rim with the ring inside it, on the view's own
 * layer. The setters store their part and then call updateRing, which builds, moves or removes the
 * layers from the stored values, so their order does not matter. The outline is kept even while no
 * ring shows.
 */
#include "host/BrenvaUIKit/controls/BRXKeyFocusController.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

constexpr CGFloat ringWidth = 2;
constexpr CGFloat ringGap = 1;
/// A rim of the background's colour round the ring, which keeps it in sight on a fill of the accent's or the banner's.
constexpr CGFloat rimWidth = 1;

} // namespace

void BRXKeyFocusController::setRingType(NSFocusRingType type) {
    ringType_ = type;
    updateRing();
}

void BRXKeyFocusController::setFocused(bool focused) {
    // The window is asked only at this moment. A view without a window is never marked.
    isMarked_ = focused && view_.window() && view_.window()->isNavigatingByKeyboard();
    updateRing();
}

void BRXKeyFocusController::setOutline(const CGRect& rect, CGFloat cornerRadius) {
    outline_ = rect;
    cornerRadius_ = cornerRadius;
    updateRing();
}

void BRXKeyFocusController::updateRing() {
    if (!isMarked_ || ringType_ == NSFocusRingType::none) {
        if (const auto former = std::exchange(ring_, nullptr))
            former->removeFromSuperlayer();
        return;
    }
    CATransaction::withoutActions([this] {
        if (!ring_) {
            ring_ = make<CALayer>();
            ring_->setBorderColor(brx::background());
            ring_->setBorderWidth(rimWidth);
            const auto inner = make<CALayer>();
            inner->setBorderColor(brx::accent());
            inner->setBorderWidth(ringWidth);
            ring_->addSublayer(inner);
            view_.layer()->addSublayer(ring_);
        }
        // A view that clips would cut off a ring outside it.
        const CGFloat reach = view_.layer()->masksToBounds() ? 0 : ringGap + ringWidth + rimWidth;
        // A 16 by 16 outline at the origin with a reach of 1 + 2 + 1 = 4 gives a frame of 24 by 24
        // from (-4, -4). The inner layer is then 22 by 22, and its line of 2 leaves 1 clear round
        // the outline.
        const CGRect frame = outline_.insetBy(-reach, -reach);
        ring_->setFrame(frame);
        ring_->setCornerRadius(cornerRadius_ + reach);
        const Ref inner = ring_->sublayers().front();
        inner->setFrame(CGRect{{}, frame.size}.insetBy(rimWidth, rimWidth));
        inner->setCornerRadius(std::max(cornerRadius_ + reach - rimWidth, 0.0));
    });
}

} // namespace orvane

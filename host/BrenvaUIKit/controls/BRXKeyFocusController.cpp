#include "host/BrenvaUIKit/controls/BRXKeyFocusController.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

constexpr CGFloat ringWidth = 2;
constexpr CGFloat ringGap = 1;

} // namespace

void BRXKeyFocusController::setRingType(NSFocusRingType type) {
    ringType_ = type;
    updateRing();
}

void BRXKeyFocusController::setFocused(bool focused) {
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
            ring_->setBorderColor(brx::accent());
            ring_->setBorderWidth(ringWidth);
            view_.layer()->addSublayer(ring_);
        }
        // A view that clips would cut off a ring outside it.
        const CGFloat reach = view_.layer()->masksToBounds() ? 0 : ringGap + ringWidth;
        ring_->setFrame(outline_.insetBy(-reach, -reach));
        ring_->setCornerRadius(cornerRadius_ + reach);
    });
}

} // namespace orvane

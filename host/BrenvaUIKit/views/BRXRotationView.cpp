/*
 * The resting angle is held by the transform of the content view's layer, and turns and spins are
 * animations of the same key path laid over it. An animation that ends or is removed therefore
 * leaves the content at the angle last set. The animation stored under the spin key is itself the
 * record of spinning, so there is no flag to keep in step.
 */
#include "host/BrenvaUIKit/views/BRXRotationView.h"

#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/layers/animation/CABasicAnimation.h"

#include <numbers>

namespace orvane {
namespace {

constexpr CGFloat fullTurn = 2 * std::numbers::pi;
constexpr auto rotationKeyPath = "transform.rotation.z";
constexpr auto spinKey = "spin";

} // namespace

BRXRotationView::BRXRotationView(const CGRect& frame) : BRXPropertyAnimatableView(frame) {
    embedView(*this, contentView_);
}

void BRXRotationView::setContent(Ref<NSView> view) {
    emplaceContentView(*contentView_, std::move(view), true);
}

CGFloat BRXRotationView::angleOf(BRXRotation rotation) const {
    // For 90 degrees this is 90 / 360 * 2π = π/2, and for -90 it is -π/2.
    return rotation.degrees / 360 * fullTurn;
}

void BRXRotationView::setRotation(BRXRotation rotation) {
    const BRXRotation former = std::exchange(rotation_, rotation);
    showRotation();
    // The new angle is already in place, so leaving here skips just the glide. During a spin a
    // second animation would contend for the same key path.
    if (former == rotation || !window() || isSpinning())
        return;
    CABasicAnimation turn(rotationKeyPath, angleOf(former), angleOf(rotation));
    turn.duration = 0.18;
    turn.timingFunction = timingFunctions::easeInOut();
    contentView_->layer()->add(turn, "turn");
}

void BRXRotationView::updateLayer() {
    // An override of `angleOf` may use properties that glide, so the angle is worked out again at
    // each update.
    showRotation();
}

void BRXRotationView::showRotation() {
    contentView_->layer()->setTransform(CGAffineTransform::rotation(angleOf(rotation_)));
}

void BRXRotationView::startSpinning(TimeInterval duration, CGFloat phase, double repeatCount, bool clockwise) {
    if (isSpinning())
        return;
    // Positive angles go anticlockwise, hence the minus for a clockwise spin.
    CABasicAnimation spin(rotationKeyPath, 0.0, clockwise ? -fullTurn : fullTurn);
    spin.duration = duration;
    // A phase of 0.25 with a duration of 2 starts 0.5 seconds into the cycle.
    spin.timeOffset = phase * duration;
    spin.repeatCount = repeatCount;
    contentView_->layer()->add(spin, spinKey);
}

void BRXRotationView::stopSpinning() {
    contentView_->layer()->removeAnimation(spinKey);
}

bool BRXRotationView::isSpinning() const {
    return contentView_->layer()->animationForKey(spinKey) != nullptr;
}

} // namespace orvane

/*
 * Draws a switch from a track, a knob and a spinner on the knob. Clicks and the setters all go
 * through `change`, which stores the selection and the busy state, arranges the layers and
 * notifies accessibility. Layout and layer updates arrange them again from the same state, without
 * animation.
 */
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"

#include "host/BrenvaUIKit/theme/BRXBrandColor.h"
#include "platform/layers/animation/CABasicAnimation.h"
#include "platform/layers/animation/NSAnimationContext.h"

#include <limits>
#include <numbers>

namespace orvane {
namespace {

constexpr CGFloat knobMargin = 3;
constexpr auto spinKey = "spin";

CABasicAnimation spin() {
    CABasicAnimation animation("transform.rotation.z", 0.0, -2 * std::numbers::pi);
    animation.duration = 0.9;
    // Runs until `change` removes it by its key.
    animation.repeatCount = std::numeric_limits<double>::infinity();
    return animation;
}

/// A switch that is on is filled with the brand's strong colour, which in dark stays deep enough for the white knob
/// to stand out on it as it does on the grey of a switch that is off.
NSColor trackColor(bool isOn, BRXControlState state) {
    constexpr auto base = BRXThemeColorBase::background;
    if (!isOn)
        return brx::on(base).withAlphaComponent(BRXStatefulSettings<CGFloat>(0.3, 0.38, 0.46, 0.1)[state]);
    if (state == BRXControlState::disabled)
        return brx::main().withAlphaComponent(0.35);
    return BRXBrandColor::generateButtonStateFills(brx::main(), base)[state].value;
}

} // namespace

BRXAnimatedToggleButton::BRXAnimatedToggleButton() {
    using enum NSUserInterfaceLayoutOrientation;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::checkBox);
    for (const auto orientation : {horizontal, vertical})
        setContentHuggingPriority(NSLayoutPriority::defaultHigh, orientation);

    spinner_->setFillColor(NSColor::clear());
    spinner_->setLineWidth(1.5);
    spinner_->setLineCap(CGLineCap::round);
    spinner_->setStrokeEnd(0.7);
    layer()->addSublayer(track_);
    layer()->addSublayer(knob_);
    knob_->addSublayer(spinner_);
}

void BRXAnimatedToggleButton::setBusy(bool busy) {
    change(isSelected(), busy, true);
}

void BRXAnimatedToggleButton::finishBusy(bool success, bool animated) {
    // A switch that was off when it became busy ends on after success. After a failure it keeps
    // its present selection.
    if (isBusy_)
        change(success ? !wasSelectedBeforeBusy_ : isSelected(), false, animated);
}

void BRXAnimatedToggleButton::setSelected(bool selected, bool animated) {
    change(selected, isBusy_, animated);
}

void BRXAnimatedToggleButton::performAction() {
    if (isBusy_)
        return;
    // The state changes before the action runs, so an action that is done at once can already call
    // `finishBusy`.
    change(useBusyStates ? isSelected() : !isSelected(), useBusyStates, true);
    BRXStatefulView::performAction();
}

void BRXAnimatedToggleButton::change(bool selected, bool busy, bool animated) {
    // Without a change there is no notification either.
    if (selected == isSelected() && busy == isBusy_)
        return;
    // Recorded only on becoming busy, so a selection set during the work does not alter what
    // success leads to.
    if (busy && !isBusy_) {
        wasSelectedBeforeBusy_ = selected;
        spinner_->add(spin(), spinKey);
    } else if (!busy) {
        spinner_->removeAnimation(spinKey);
    }
    isBusy_ = busy;
    // The base class is named on purpose: this class's own `setSelected` would come back here
    // before the selection had changed, without end.
    BRXStatefulView::setSelected(selected);
    arrangeLayers(animated && window());
    postAccessibilityNotification(NSAccessibilityNotification::valueChanged);
}

NSAccessibilityValue BRXAnimatedToggleButton::accessibilityValue() const {
    return isBusy_ ? NSControlStateValue::mixed : isSelected() ? NSControlStateValue::on : NSControlStateValue::off;
}

void BRXAnimatedToggleButton::updateFocusOutline() {
    focus().setOutline(bounds(), bounds().height() / 2);
}

void BRXAnimatedToggleButton::layout() {
    BRXStatefulView::layout();
    arrangeLayers(false);
}

void BRXAnimatedToggleButton::updateLayer() {
    arrangeLayers(false);
}

void BRXAnimatedToggleButton::arrangeLayers(bool animated) {
    const auto [width, height] = bounds().size;
    // A height under twice the margin would otherwise give a negative size.
    const CGFloat diameter = std::max(height - 2 * knobMargin, 0.0);
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    // The share of the way from left to right. Busy rests in the middle, and in a right-to-left
    // layout on is at the left.
    const CGFloat travelled = isBusy_ ? 0.5 : isSelected() != isMirrored ? 1 : 0;
    const bool isOn = isSelected() && !isBusy_;

    // Shape and size change at once. Only the colours and the knob's position, set in the group
    // below, may animate.
    CATransaction::withoutActions([&] {
        track_->setFrame(bounds());
        track_->setCornerRadius(height / 2);
        knob_->setBounds({0, 0, diameter, diameter});
        knob_->setCornerRadius(diameter / 2);
        knob_->setOpacity(isEnabled() ? 1 : 0.6);
        spinner_->setFrame(knob_->bounds());
        spinner_->setPath(CGPath::ellipse(knob_->bounds().insetBy(diameter * 0.23, diameter * 0.23)));
        spinner_->setStrokeColor(brx::main());
        spinner_->setHidden(!isBusy_);
    });
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.duration = 0.18;
        context.disablesActions = !animated;
        // While busy, an enabled switch keeps its normal look, since clicks do nothing, and its
        // track is coloured as off.
        track_->setBackgroundColor(trackColor(isOn, isBusy_ && isEnabled() ? States::normal : shownState()));
        knob_->setBackgroundColor(brx::on(BRXThemeColorBase::main));
        // At 44 by 24 the centre lies at x = 12, 22 or 32 for a share of 0, 0.5 or 1, which leaves
        // the margin of 3 around a knob of 18.
        knob_->setPosition({height / 2 + travelled * (width - height), height / 2});
    });
}

} // namespace orvane

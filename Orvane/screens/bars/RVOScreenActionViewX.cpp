/*
 * Builds a bar from a left area, a right area, a centred button row and an activity area, and
 * switches them by two independent states. Expansion works on the height constraint and the bar's
 * own hidden flag, while activity works on the hidden flags of the parts inside. Both setters
 * store the new state first and then animate towards it, so the code that runs within or after the
 * animation reads the fields. The label methods all go through `fill`, which puts a label in its
 * area and brings that area's visibility in line with the current activity.
 */
#include "Orvane/screens/bars/RVOScreenActionViewX.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/screens/bars/BarParts.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

/// That of the animation group the call is made in, if any.
CAMediaTimingFunction timingFunction() {
    // The completion token tells whether a group is open. Without one the curve is ease-in-out, so
    // a bar changed on its own still moves smoothly, while one changed inside a group keeps pace
    // with the rest of it.
    const auto& context = NSAnimationContext::current();
    return context.completionToken() ? context.timingFunction : timingFunctions::easeInOut();
}

} // namespace

RVOScreenActionViewX::RVOScreenActionViewX(const CGRect&)
    : buttonStack_(HStack({.spacing = 16, .alignment = NSLayoutAttribute::centerY})) {
    setupLayout();
}

void RVOScreenActionViewX::setupLayout() {
    // The areas are centred and keep their own height while the bar's shrinks to 0. Without
    // clipping they would be drawn outside it during the movement.
    setLayerMaskToBounds(*this, true);
    barParts::styleBackground(*this);
    // Has to come before the constraints, since the moving line hangs from the separator's bottom
    // edge.
    separator_ = addHorizontalSeparator(*this, NSLayoutAttribute::top);
    addAutolayoutSubviews(*this, {leftView_, rightView_, activityView_, knightRider_, buttonStack_});
    knightRider_->setHidden(true);
    separator_->setHidden(false);
    activityView_->setHidden(true);
    // Kept in a field because `setExpanded` changes its constant instead of swapping constraints.
    heightConstraint_ = heightAnchor() == 0;
    // The buttons stay in the middle and the side areas get what is left. In a bar 800 wide with
    // 200 of buttons, these take 300 to 500, the left area runs from 60 to 290 at most, and the
    // right one from 510 at least to 744.
    NSLayoutConstraint::activate({
        leftView_->leadingAnchor() == leadingAnchor() + 60,
        leftView_->centerYAnchor() == centerYAnchor(),
        leftView_->trailingAnchor() <= buttonStack_->leadingAnchor() - 10,
        rightView_->trailingAnchor() == trailingAnchor() - 56,
        rightView_->centerYAnchor() == centerYAnchor(),
        rightView_->leadingAnchor() >= buttonStack_->trailingAnchor() + 10,
        activityView_->centerXAnchor() == centerXAnchor(),
        activityView_->centerYAnchor() == centerYAnchor(),
        knightRider_->leadingAnchor() == leadingAnchor(),
        knightRider_->heightAnchor() == 1,
        knightRider_->trailingAnchor() == trailingAnchor(),
        knightRider_->topAnchor() == separator_->bottomAnchor(),
        buttonStack_->centerXAnchor() == centerXAnchor(),
        buttonStack_->centerYAnchor() == centerYAnchor(),
        heightConstraint_,
    });
    // `expanded_` starts out true so that this call gets past the check for an unchanged state and
    // really hides the bar.
    setExpanded(false, 0);
}

void RVOScreenActionViewX::setExpanded(bool expanded, TimeInterval duration) {
    // A repeated state is dropped whatever its duration, so a second call cannot cut short an
    // animation already under way.
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    const CGFloat target = expanded ? expandedHeight : 0;
    if (duration <= 0) {
        heightConstraint_->setConstant(target);
        setHidden(!expanded);
        return;
    }
    // Shown before it grows, or the animation would run unseen. A collapse hides the bar only
    // after its animation, for the same reason.
    if (expanded)
        setHidden(false);
    BRXAnimate(
        duration, timingFunction(), [&] { heightConstraint_->animator().setConstant(target); }, weakly(this, [this] {
            // A collapse that was reversed meanwhile leaves the bar on show.
            if (!expanded_ && heightConstraint_->constant() == 0)
                setHidden(true);
        }));
}

// Unlike `setExpanded` there is no check for an unchanged state, and a duration of 0 goes through
// the animation call as well. `activity_` must be set first because `showActivityAreas` takes no
// state and reads the field.
void RVOScreenActionViewX::setActivity(bool activity, TimeInterval duration, bool changeButtonsVisibility) {
    activity_ = activity;
    if (activity)
        knightRider_->startAnimating();
    else
        knightRider_->stopAnimating();
    BRXAccessibility::announce(activity ? AccessibilityTexts::ActionInProgress()
                                        : AccessibilityTexts::ActionFinished());
    BRXAnimate(duration, timingFunction(), [&] { showActivityAreas(changeButtonsVisibility); });
}

void RVOScreenActionViewX::showActivityAreas(bool changeButtonsVisibility) {
    activityView_->setHidden(!activity_);
    knightRider_->setHidden(!activity_);
    separator_->setHidden(activity_);
    // A caller that hid the buttons with the activity must pass true again when it ends, or they
    // stay hidden.
    if (changeButtonsVisibility)
        buttonStack_->setHidden(activity_);
    rightView_->setHidden(activity_);
    leftView_->setHidden(activity_);
}

void RVOScreenActionViewX::fill(BRXFillView& area, Ref<NSView> label) {
    emplaceContentView(area, std::move(label), true);
    // Keeps a label set in mid-activity from uncovering the wrong area: with `activity_` true,
    // filling the right area leaves it hidden and filling the activity area leaves it shown.
    area.setHidden(&area == activityView_.get() ? !activity_ : activity_);
}

Ref<NSTextField> RVOScreenActionViewX::setupRightLabelPressESC() {
    const auto label = makeWrappingLabelWithStyle(BRXBrandFont::body1, textAlignments::invertedNatural());
    barParts::showPressEscHint(*label);
    fill(*rightView_, label);
    return label;
}

Ref<BRXStatefullTextField>
RVOScreenActionViewX::setupRightLabelSkipForNow(const BRXAccessibilityIdentifier& id,
                                                std::function<void(BRXStatefullTextField&)> action) {
    auto label = make<BRXStatefullTextField>();
    label->setupAsLabel();
    barParts::showSkipForNowLink(*label, id, std::move(action));
    fill(*rightView_, label);
    return label;
}

Ref<NSTextField> RVOScreenActionViewX::setupLeftLabel(std::string string, std::optional<NSColor> highlightColor) {
    auto label = make<NSTextField>();
    setupAsLabel(*label);
    label->setStringValue(std::move(string));
    // Comes after the text is set, since the highlighting is given only the label and works on
    // what it holds.
    highlight(*label, BRXBrandFont::h4, highlightColor);
    // Layout may not squeeze the label below the width of its text to make room for its
    // neighbours.
    label->setContentCompressionResistancePriority(NSLayoutPriority::required,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    fill(*leftView_, label);
    return label;
}

Ref<BRXTextField> RVOScreenActionViewX::setupActivityLabel() {
    auto label = barParts::makeDescriptionLabel();
    fill(*activityView_, label);
    return label;
}

} // namespace orvane

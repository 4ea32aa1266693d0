/*
 * Shows either a row of buttons or a description with a moving line, in a bar of fixed height.
 * `activity_` decides which: `actionStarted` starts it, `actionFinished` and `activityTimerFired`
 * pass their events on to it, and it calls back into `activityDidEnd`. The views are switched in
 * `updateActivityVisibility` alone, which asks `activity_` for its state. Styling goes through a
 * separate object that refers back to the bar weakly and is linked to it during layout, after
 * construction.
 */
#include "Orvane/screens/bars/RVOStaticScreenActionView.h"

#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/screens/bars/BarParts.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

void RVOStaticScreenActionView::ActionStyle::apply(std::optional<NSColor> color,
                                                   std::optional<BRXCornerSettings> cornerSettings,
                                                   std::optional<NSColor> borderColor) const {
    const auto component = component_.lock();
    if (!component)
        return;
    std::optional<BRXFill> background;
    if (color)
        background = *color;
    // The qualified name reaches the fill view's own style. The bar's `style()` hides it and would
    // lead back to this object.
    component->BRXFillView::style().apply(
        {.background = background, .corner = cornerSettings, .borderColor = borderColor});
}

RVOStaticScreenActionView::RVOStaticScreenActionView(const CGRect& frame)
    : BRXFillView(frame), buttonStack_(HStack({.spacing = 16, .alignment = NSLayoutAttribute::centerY})),
      middleLabel_(barParts::makeDescriptionLabel()) {}

void RVOStaticScreenActionView::didConstruct() {
    BRXFillView::didConstruct();
    // A weak reference to the bar can only be made once its construction is over.
    setupLayout();
}

void RVOStaticScreenActionView::setupLayout() {
    // The link must be set before the first `apply`, which returns without styling anything while
    // the reference is empty.
    privateStyle_->component_ = this;
    privateStyle_->apply(brx::background(), BRXCornerSettings::radius(0), std::nullopt);
    const auto separator = addHorizontalSeparator(*this, NSLayoutAttribute::top);
    separator->style().apply({.color = brx::success()});
    addAutolayoutSubviews(*this, {middleLabel_, separator, knightRider_, buttonStack_});
    middleLabel_->setHidden(true);
    knightRider_->setHidden(true);
    // With 28 of the 80 points taken by the centred buttons, 26 remain above and below them.
    NSLayoutConstraint::activate({
        middleLabel_->centerXAnchor() == centerXAnchor(),
        middleLabel_->centerYAnchor() == centerYAnchor(),
        knightRider_->heightAnchor() == 4,
        knightRider_->leadingAnchor() == leadingAnchor(),
        knightRider_->trailingAnchor() == trailingAnchor(),
        knightRider_->topAnchor() == separator->bottomAnchor(),
        buttonStack_->heightAnchor() == 28,
        buttonStack_->centerXAnchor() == centerXAnchor(),
        buttonStack_->centerYAnchor() == centerYAnchor(),
        heightAnchor() == 80,
    });
}

void RVOStaticScreenActionView::actionStarted(const std::string& description) {
    middleLabel_->setStringValue(description);
    // Started before the update, which reads `isRunning` to choose what to show.
    activity_.start();
    updateActivityVisibility();
}

// Touches no view itself: the buttons return through `activityDidEnd`, once `activity_` reports
// its end.
void RVOStaticScreenActionView::actionFinished() {
    activity_.finish();
}

void RVOStaticScreenActionView::activityTimerFired() {
    activity_.timerFired();
}

// The views are switched before the handler runs, so the screen's code finds the bar already
// updated.
void RVOStaticScreenActionView::activityDidEnd() {
    updateActivityVisibility();
    invokeCallback(*this, activityFinishedHandler_);
}

void RVOStaticScreenActionView::updateActivityVisibility() {
    const bool running = activity_.isRunning();
    middleLabel_->setHidden(!running);
    knightRider_->setHidden(!running);
    if (running)
        knightRider_->startAnimating();
    else
        knightRider_->stopAnimating();
    // Hiding the row also keeps its buttons from being clicked while the action runs.
    buttonStack_->setHidden(running);
}

} // namespace orvane

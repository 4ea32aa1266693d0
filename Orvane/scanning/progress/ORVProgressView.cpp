/*
 * Draws a still circle, a gradient half circle over it and a number in the middle. The half circle
 * is a gradient layer masked by a stroked arc on contentView, apart from the circle and labels,
 * which sit on the view itself. Percents and counts write the same label, and presentedProgress_
 * keeps the last number written, so that an equal percent doesn't write it again. Layout rebuilds
 * both arcs from the bounds and checks the label order against the layout direction.
 */
#include "Orvane/scanning/progress/ORVProgressView.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/scanning/progress/ProgressPercentage.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/views/LayerAutosizing.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/StringFormat.h"

#include <algorithm>
#include <numbers>

namespace orvane {
namespace {

constexpr auto progressKey = "progress";

Ref<BRXTextField> makeLabel(const BRXFontSettings& style) {
    return ORVViewFactory::CreateLabel(style, NSLineBreakMode::byWordWrapping);
}

} // namespace

ORVProgressView::ORVProgressView(const CGRect& frame)
    : BRXRotationView(frame), valueLabel_(makeLabel({brx::on(BRXThemeColorBase::background), 56,
                                                     BRXFontManager::FontTypes::bold, NSTextAlignment::center, -0.8})),
      percentLabel_(makeLabel({BRXBrandFont::h1, BRXThemeColorBase::background, NSTextAlignment::center})),
      gradient_(BRXStyleGuide::Extra::progressGradient()) {
    percentLabel_->setStringValue("%");
    addAnimatableProperty(
        progressKey, [this] { return progress_; }, [this](CGFloat progress) { setProgress(progress); });
    setupLayers();
}

void ORVProgressView::setupLayers() {
    setAutosizable(*gradientLayer_);
    setAutosizable(*arcLayer_);
    arcLayer_->setLineCap(CGLineCap::round);
    arcLayer_->setFrame(gradientLayer_->bounds());
    // A mask counts only by its alpha, so black here means fully visible. The fill stays clear, or
    // the gradient would show through the whole half disc.
    arcLayer_->setStrokeColor(NSColor::black());
    arcLayer_->setFillColor(NSColor::clear());
    setAutosizable(*backgroundArcLayer_);
    backgroundArcLayer_->setLineCap(CGLineCap::round);
    backgroundArcLayer_->setFrame(bounds());
    backgroundArcLayer_->setFillColor(NSColor::clear());

    gradientLayer_->setBackgroundColor(NSColor::red());
    // The mask lets the gradient through only where the half circle is stroked.
    gradientLayer_->setMask(arcLayer_);
    layer()->addSublayer(backgroundArcLayer_); // The circle stays still.
    contentView()->layer()->addSublayer(gradientLayer_);

    labels_ = HStack({.spacing = 0, .alignment = NSLayoutAttribute::bottom, .gravity = NSStackViewGravity::leading});
    // Both labels must be in the stack before the constraints below are activated, since the tops
    // of two views can be tied only under a common ancestor.
    arrangeLabels();
    addAutolayoutSubviews(*this, {labels_});
    NSLayoutConstraint::activate({
        labels_->centerXAnchor() == centerXAnchor(),
        labels_->centerYAnchor() == centerYAnchor(),
        // Like a superscript: the stack lines the bottoms up.
        percentLabel_->topAnchor() == valueLabel_->topAnchor() + 4,
    });

    BRXLinearGradientSettings{.gradient = gradient_, .startPoint = {0, 0}, .endPoint = {1, 0}, .opacity = 1}.applyTo(
        *gradientLayer_);
    refreshPresentedProgress();
}

void ORVProgressView::setProgress(CGFloat progress) {
    // Ends a glide still running, so that its next step can't replace the value set here.
    cancelAnimation(progressKey);
    progress_ = progress;
    refreshPresentedProgress();
}

void ORVProgressView::refreshPresentedProgress() {
    const std::int64_t percentage = progressPercentage(progress_);
    // Small steps of a glide often round to the same percent: 0.421 and 0.424 both give 42, and
    // the label is written once.
    if (percentage == presentedProgress_)
        return;
    valueLabel_->setStringValue(std::to_string(percentage));
    presentedProgress_ = percentage;
}

void ORVProgressView::arrangeLabels() {
    // The number and its sign read as the texts write them, "42%", in either direction. The row mirrors in
    // right-to-left, so there the sign comes first in it.
    const NSUserInterfaceLayoutDirection direction = userInterfaceLayoutDirection();
    // labelsDirection_ is empty at first, so the first call fills the stack; later calls return
    // here until the direction changes.
    if (std::exchange(labelsDirection_, direction) == direction)
        return;
    labels_->setViews(direction == NSUserInterfaceLayoutDirection::rightToLeft ? NSViews{percentLabel_, valueLabel_}
                                                                               : NSViews{valueLabel_, percentLabel_},
                      NSStackViewGravity::leading);
}

// Records the count as the number on show without touching progress_. After a count of 42, a
// progress of 0.42 leaves the label alone, while 0.43 writes 43.
void ORVProgressView::updateProgress(std::int64_t count) {
    valueLabel_->setStringValue(localizedDecimal(count));
    presentedProgress_ = count;
}

void ORVProgressView::setLineWidth(CGFloat width) {
    lineWidth_ = width;
    updateArcPath();
}

void ORVProgressView::setBackgroundLineWidth(CGFloat width) {
    backgroundLineWidth_ = width;
    updateBackgroundArcPath();
}

CGPath ORVProgressView::arc(const CALayer& layer, CGFloat endAngle) const {
    // In a box of 100 by 80 with lines of 3 and 1 the radius is (80 - 3) / 2 = 38.5, and half the
    // thicker line adds 1.5 to end at the edge, 40.
    const CGRect& box = layer.bounds();
    // One radius for both, which keeps the thicker line inside the bounds.
    const CGFloat radius = (std::min(box.width(), box.height()) - std::max(lineWidth_, backgroundLineWidth_)) * 0.5;
    CGPath path;
    // A view that has no size yet would give a negative radius, -1.5 with the first widths, so it
    // is held at 0.
    path.addArc(box.center(), std::max(radius, CGFloat(0)), 0, endAngle, false);
    return path;
}

void ORVProgressView::updateArcPath() {
    arcLayer_->setLineWidth(lineWidth_);
    arcLayer_->setPath(arc(*arcLayer_, std::numbers::pi));
}

void ORVProgressView::updateBackgroundArcPath() {
    backgroundArcLayer_->setLineWidth(backgroundLineWidth_);
    backgroundArcLayer_->setPath(arc(*backgroundArcLayer_, 2 * std::numbers::pi));
}

void ORVProgressView::layout() {
    arrangeLabels();
    BRXRotationView::layout();
    updateArcPath();
    updateBackgroundArcPath();
}

void ORVProgressView::updateLayer() {
    BRXRotationView::updateLayer();
    backgroundArcLayer_->setStrokeColor(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight));
}

void ORVProgressView::startAnimatingWithPhaseHandler(PhaseHandler) {
    startSpinning(1.0, 0, std::numeric_limits<double>::infinity(), true);
}

void ORVProgressView::stopAnimating() {
    stopSpinning();
}

void ORVProgressView::restartAnimating() {
    // The spin below takes the same arguments as in startAnimatingWithPhaseHandler; change both
    // together.
    stopSpinning();
    startSpinning(1.0, 0, std::numeric_limits<double>::infinity(), true);
}

} // namespace orvane

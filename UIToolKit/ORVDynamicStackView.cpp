/*
 * Arranges views in a preferred orientation and switches to the other when they don't fit. Each
 * layout pass measures them and may change the orientation, which in turn applies the alignment,
 * distribution and spacing meant for it. `returnedAt_` and `restingAt_` carry measurements from
 * one pass to the next, so that the stack doesn't switch to and fro without end.
 */
#include "UIToolKit/ORVDynamicStackView.h"

#include "UIToolKit/Sequences.h"

namespace orvane {

using enum NSUserInterfaceLayoutOrientation;

ORVDynamicStackView::ORVDynamicStackView(const CGRect& frame) : NSStackView(frame) {}

ORVDynamicStackView::ORVDynamicStackView(NSUserInterfaceLayoutOrientation preferredOrientation,
                                         std::optional<CGFloat> limit)
    : preferredOrientation_(preferredOrientation), limit_(limit) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setHuggingPriority(NSLayoutPriority::required, vertical);
}

void ORVDynamicStackView::setAlignmentDynamic(OrientationPair<NSLayoutAttribute> alignment) {
    alignmentDynamic_ = alignment;
    applyDynamicValues();
}

void ORVDynamicStackView::setDistributionDynamic(OrientationPair<NSStackViewDistribution> distribution) {
    distributionDynamic_ = distribution;
    applyDynamicValues();
}

void ORVDynamicStackView::setSpacingDynamic(OrientationPair<CGFloat> spacing) {
    spacingDynamic_ = spacing;
    applyDynamicValues();
}

void ORVDynamicStackView::setOrientation(NSUserInterfaceLayoutOrientation newOrientation) {
    const auto former = orientation();
    NSStackView::setOrientation(newOrientation);
    // Layout may ask for the orientation that is already set, and then nothing needs applying.
    if (orientation() != former)
        applyDynamicValues();
}

void ORVDynamicStackView::applyDynamicValues() {
    setAlignment(alignmentDynamic_[orientation()]);
    setDistribution(distributionDynamic_[orientation()]);
    setSpacing(spacingDynamic_[orientation()]);
}

// Measures along the preferred orientation even while the other is in use. For a row of views 100
// and 60 wide, with a spacing of 8 and insets of 10 on each side, 188 is required. There must be
// at least one view, or the count of gaps would wrap around.
ORVDynamicStackView::Measurement ORVDynamicStackView::measure() const {
    const bool prefersRow = preferredOrientation_ == horizontal;
    std::vector<CGFloat> lengths;
    for (const auto& view : arrangedSubviews())
        lengths.push_back(prefersRow ? view->frame().width() : view->frame().height());
    const auto [top, left, bottom, right] = edgeInsets();
    const CGFloat required = sum(lengths, std::identity()) + (prefersRow ? left + right : top + bottom) +
                             spacingDynamic_[preferredOrientation_] * static_cast<CGFloat>(lengths.size() - 1);
    return {orientation(), limit_.value_or(frame().width()), required, std::move(lengths)};
}

void ORVDynamicStackView::layout() {
    NSStackView::layout();
    // Taken out at once, so a return is remembered for one pass only.
    const auto returnedAt = std::exchange(returnedAt_, std::nullopt);
    if (arrangedSubviews().size() < 2)
        return setOrientation(preferredOrientation_);

    const Measurement now = measure();
    // Nothing has changed since the stack settled. A new length, limit or orientation makes the
    // measurements differ and starts the decision afresh.
    if (now == restingAt_)
        return;
    restingAt_.reset();
    if (now.orientation != preferredOrientation_) {
        // Returning takes strictly more room than required, while an exact fit is enough to leave:
        // at 188 required, 188 available doesn't bring the row back, but 189 does.
        if (now.required < now.available) {
            returnedAt_ = now;
            setOrientation(preferredOrientation_);
        }
    } else if (now.available <= now.required) {
        // Straight after a return, the two orientations each call for the other. Views that were only stretched to
        // fill the stack do fit; views that overflow it don't.
        if (returnedAt)
            restingAt_ = now.available == now.required ? now : *returnedAt;
        // Resting at `now` keeps the preferred orientation. Resting at the earlier measurement
        // still switches, and the next pass stops there if it measures the same.
        if (now != restingAt_)
            setOrientation(preferredOrientation_ == horizontal ? vertical : horizontal);
    }
}

} // namespace orvane

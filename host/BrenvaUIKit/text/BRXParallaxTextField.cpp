/*
 * Shows one line of text that slides under the pointer when it doesn't fit. The mouse handlers
 * store the pointer's x and ask for layout, which places the label: at the view's width, where it
 * is cut short, or at full width and shifted, with the layer clipping what sticks out.
 */
#include "host/BrenvaUIKit/text/BRXParallaxTextField.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// The share of the width at either end over which the text rests, so that its ends are easy to reach.
constexpr CGFloat restingShare = 0.15;

} // namespace

BRXParallaxTextField::BRXParallaxTextField() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setContentCompressionResistancePriority(NSLayoutPriority::defaultLow + 20,
                                            NSUserInterfaceLayoutOrientation::horizontal);
    setContentHuggingPriority(NSLayoutPriority::defaultHigh, NSUserInterfaceLayoutOrientation::vertical);
    layer()->setMasksToBounds(true);
    addTrackingArea({});
    label_->setUsesSingleLineMode(true);
    // layout sets the label's frame by hand, so it isn't placed by constraints of its own.
    label_->setTranslatesAutoresizingMaskIntoConstraints(true);
    addSubview(label_);
}

void BRXParallaxTextField::setAttributedStringValue(NSAttributedString text) {
    label_->setAttributedStringValue(std::move(text));
    textDidChange();
}

void BRXParallaxTextField::setFontSettings(const BRXFontSettings& settings) {
    fontSettings_ = settings;
    label_->apply(settings);
    textDidChange();
}

void BRXParallaxTextField::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

std::optional<std::size_t> BRXParallaxTextField::runAt(CGPoint pointInWindow) const {
    // In the label's coordinates, so the present slide is already counted in. The height is
    // ignored: a point above or below the letters still finds the run.
    const CGFloat x = label_->convertFrom(pointInWindow, nullptr).x;
    for (std::size_t run = 0; run < label_->attributedStringValue().runs().size(); ++run) {
        if (std::ranges::any_of(label_->rectsOfRun(run),
                                [x](const CGRect& rect) { return x >= rect.minX() && x < rect.maxX(); }))
            return run;
    }
    return std::nullopt;
}

void BRXParallaxTextField::mouseMoved(const NSEvent& event) {
    pointerX_ = convertFrom(event.locationInWindow, nullptr).x;
    setNeedsLayout();
}

void BRXParallaxTextField::mouseExited(const NSEvent&) {
    pointerX_.reset();
    setNeedsLayout();
}

void BRXParallaxTextField::layout() {
    NSView::layout();
    const CGFloat width = bounds().width(), overflow = intrinsicContentSize().width - width;
    // Also keeps a zero width out of the division below.
    if (!pointerX_ || overflow <= 0 || width <= 0)
        return label_->setFrame(bounds());
    // With a width of 200 and a text of 300, the overflow is 100. The pointer at x 30 gives a
    // share of 0, at 100 it gives 0.5 and a shift of -50, and from 170 on it gives 1 and -100.
    const CGFloat share = std::clamp((*pointerX_ / width - restingShare) / (1 - 2 * restingShare), 0.0, 1.0);
    label_->setFrame({-std::round(overflow * share), 0, width + overflow, bounds().height()});
}

} // namespace orvane

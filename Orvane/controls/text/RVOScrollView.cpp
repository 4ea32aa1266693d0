/*
 * Draws a border whose one colour sums up three flags. The setters store a flag and ask for
 * display, and updateLayer() turns the flags into a state and looks up its colour. Width and
 * radius go through frameStyleDidChange(), which also moves the scrollers and the focus outline.
 */
#include "Orvane/controls/text/RVOScrollView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

RVOScrollView::RVOScrollView(const CGRect& frame)
    : NSScrollView(frame),
      borderColors_(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary), brx::accent(),
                    brx::critical(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled)) {}

void RVOScrollView::setShowsFirstResponder(bool shows) {
    showsFirstResponder_ = shows;
    focus_.setFocused(shows);
    setNeedsDisplay();
}

void RVOScrollView::setShowsError(bool shows) {
    showsError_ = shows;
    setNeedsDisplay();
}

void RVOScrollView::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    setNeedsDisplay();
}

void RVOScrollView::setBorderWidth(CGFloat width) {
    borderWidth_ = width;
    frameStyleDidChange();
}

void RVOScrollView::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    frameStyleDidChange();
}

void RVOScrollView::frameStyleDidChange() {
    // Keeps the scroller's ends off the rounded corners: a radius of 8 gives 5 points, a radius of
    // 0 gives 1.
    const CGFloat clearOfCorner = cornerRadius_ * 0.5 + 1;
    // Named with its base class, because the override in this class ignores its argument.
    NSScrollView::setScrollerInsets({.top = clearOfCorner, .bottom = clearOfCorner, .right = borderWidth_});
    focus_.setOutline(bounds(), cornerRadius_);
    setNeedsDisplay();
}

void RVOScrollView::layout() {
    NSScrollView::layout();
    // The bounds may have changed, and the outline is made from them.
    focus_.setOutline(bounds(), cornerRadius_);
}

void RVOScrollView::updateLayer() {
    using enum BRXControlState;
    // The first match wins: a disabled frame that also has the focus gets the disabled colour.
    const BRXControlState state = showsError_            ? pressed
                                  : !isEnabled_          ? disabled
                                  : showsFirstResponder_ ? hover
                                                         : normal;
    layer()->setBackgroundColor(NSColor::clear());
    layer()->setCornerRadius(cornerRadius_);
    layer()->setBorderColor(borderColors_[state]);
    layer()->setBorderWidth(borderWidth_);
}

} // namespace orvane

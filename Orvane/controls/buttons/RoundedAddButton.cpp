/*
 * Draws a button in two layers: the view's own layer carries the background and border, and a
 * smaller one inside it carries the plus sign. Layout places the inner layer, updateLayer applies
 * the current state's colours and asks for the plus to be redrawn, and drawLayer then paints it.
 */
#include "Orvane/controls/buttons/RoundedAddButton.h"

#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane {

using BRXComponentType::Control::Style;

RoundedAddButton::RoundedAddButton(const CGRect& frame)
    : BRXStatefulView(frame),
      fontSettings(statefulSettings::fonts(
          BRXComponentTypeSettings::Control::foreground(Style::primary, BRXThemeColorBase::background), 15,
          BRXFontManager::FontTypes::regular, NSTextAlignment::center)) {
    layer()->addSublayer(innerLayer_);
    innerLayer_->setDelegate(Weak<CALayerDelegate>(this));
}

void RoundedAddButton::layout() {
    BRXStatefulView::layout();
    // The plus sign's square: centred, at half the width and half the height.
    const CGRect b = bounds();
    // In a button of 40 by 40 this is the square from (10, 10) with sides of 20.
    innerLayer_->setFrame({b.midX() - b.width() / 4, b.midY() - b.height() / 4, b.width() / 2, b.height() / 2});
}

void RoundedAddButton::updateLayer() {
    CALayer& outer = *layer();
    // Half the height rounds the short ends fully: a height of 24 gives a radius of 12.
    outer.setCornerRadius(outer.bounds().height() / 2);
    outer.setBackgroundColor(backgroundColorSettings[state()]);
    outer.setBorderColor(borderSettings.colors[state()]);
    outer.setBorderWidth(borderSettings.widths[state()]);
    // The colour of the plus depends on the state too, and the inner layer has to be told
    // separately.
    innerLayer_->setNeedsDisplay();
}

void RoundedAddButton::drawLayer(CALayer& layer, CGContext& context) {
    if (&layer != innerLayer_.get())
        return;
    const CGRect b = layer.bounds();
    // A square 20 wide gives bars 16 long at the default ratio.
    const CGFloat length = b.width() * symbolRatio;
    const CGFloat mx = b.midX(), my = b.midY();
    const CGContext::SavedState saved(context);
    context.setShouldAntialias(false);
    context.setFillColor(fontSettings[state()].color);
    context.fill(CGRect{mx - length / 2, my - symbolWidth / 2, length, symbolWidth});
    context.fill(CGRect{mx - symbolWidth / 2, my - length / 2, symbolWidth, length});
}

} // namespace orvane

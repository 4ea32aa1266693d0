/*
 * Stores a look part by part and copies it to the layer for the state that is shown. Applying a
 * look only records it and asks for a redraw; updateLayer does the rest. Parts that were never
 * applied leave the layer's own values alone.
 */
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"

namespace orvane {

BRXSimpleButton::BRXSimpleButton(const CGRect& frame) : BRXStatefulView(frame) {}

void BRXSimpleButton::SimpleStyle::apply(const Look& look) const {
    // The pointer to member lets one lambda merge parts of different types.
    const auto take = [&](auto Look::*part) {
        if (look.*part)
            button.look_.*part = look.*part;
    };
    take(&Look::background);
    take(&Look::corner);
    take(&Look::cornerMask);
    take(&Look::border);
    take(&Look::shadow);
    button.setNeedsDisplay();
}

void BRXSimpleButton::SimpleStyle::apply(BRXComponentType::Control::Style style) const {
    namespace settings = BRXComponentTypeSettings::BRXStackButton;
    constexpr auto base = BRXThemeColorBase::background;
    // The corner mask is not part of a control style, so one applied earlier stays.
    apply({.background = settings::background(style, base),
           .corner = settings::corner(style),
           .border = settings::border(style, BRXComponentType::Control::Size::medium, base),
           .shadow = settings::shadow(style)});
}

void BRXSimpleButton::setFrameSize(CGSize size) {
    // The radius can depend on the size, so a new size needs a redraw. The comparison has to come
    // before the base call, which replaces the old size.
    if (look_.corner && size != frame().size)
        setNeedsDisplay();
    BRXStatefulView::setFrameSize(size);
}

void BRXSimpleButton::updateFocusOutline() {
    // Works the radius out afresh, since the layer may not have been updated for the new size yet.
    focus().setOutline(bounds(), look_.corner ? look_.corner->radiusFor(frame().size) : layer()->cornerRadius());
}

void BRXSimpleButton::updateLayer() {
    const States shown = shownState();
    if (look_.background)
        layer()->setBackgroundColor((*look_.background)[shown].value);
    if (look_.corner)
        layer()->setCornerRadius(look_.corner->radiusFor(frame().size));
    if (look_.cornerMask)
        layer()->setMaskedCorners(*look_.cornerMask);
    if (look_.border) {
        layer()->setBorderColor(look_.border->colors[shown]);
        layer()->setBorderWidth(look_.border->widths[shown]);
    }
    if (look_.shadow)
        (*look_.shadow)[shown].applyTo(*layer());
}

} // namespace orvane

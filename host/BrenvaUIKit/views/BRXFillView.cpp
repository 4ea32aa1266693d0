/*
 * Applies optional fill, corner, border and shadow settings to the view's layer. The corner is
 * also kept in the view, because its radius can depend on the size and is worked out again at each
 * resize.
 */
#include "host/BrenvaUIKit/views/BRXFillView.h"

#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane {

BRXFillView::Settings BRXFillView::Settings::tile() {
    namespace look = BRXComponentTypeSettings::BRXStackButton;
    constexpr auto style = BRXComponentType::Control::Style::tile;
    constexpr auto base = BRXThemeColorBase::background;
    const BRXStatefulBorder border = look::border(style, BRXComponentType::Control::Size::medium, base);
    // Takes the normal state of a tile button, so a static card matches a clickable one at rest.
    return {.background = look::background(style, base).normal,
            .corner = look::corner(style),
            .borderColor = border.colors.normal,
            .borderWidth = border.widths.normal,
            .shadow = look::shadow(style).normal};
}

BRXFillView::BRXFillView(const CGRect& frame) : NSView(frame) {}

BRXFillView::BRXFillView(const Settings& settings) {
    style().apply(settings);
}

void BRXFillView::Style::apply(const Settings& settings) const {
    CALayer& layer = *view.layer();
    // Absent settings leave the layer as it is, so successive calls add up.
    if (settings.background)
        layer.setBackgroundColor(settings.background->value);
    if (settings.corner) {
        view.corner_ = *settings.corner;
        view.hasCorner_ = true;
        view.updateCornerRadius();
    }
    if (settings.cornerMask)
        layer.setMaskedCorners(*settings.cornerMask);
    if (settings.borderColor)
        layer.setBorderColor(*settings.borderColor);
    if (settings.borderWidth)
        layer.setBorderWidth(*settings.borderWidth);
    if (settings.shadow)
        settings.shadow->applyTo(layer);
}

void BRXFillView::setFrameSize(CGSize size) {
    // The size must be set first, since the radius is computed from `frame()`.
    NSView::setFrameSize(size);
    updateCornerRadius();
}

void BRXFillView::updateCornerRadius() {
    // Until a corner has been applied, the layer's own radius is left alone.
    if (hasCorner_)
        layer()->setCornerRadius(corner_.radiusFor(frame().size));
}

} // namespace orvane

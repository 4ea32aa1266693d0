#pragma once

#include "host/BrenvaUIKit/settings/BRXCornerSettings.h"
#include "host/BrenvaUIKit/settings/BRXFill.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"
#include "host/BrenvaUIKit/settings/BRXStatefulBorder.h"
#include "host/BrenvaUIKit/theme/BRXComponentType.h"

/// What each style and size of control looks like. `base` is what the control stands on.
namespace orvane::BRXComponentTypeSettings {

namespace Control {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

struct Metrics {
    CGFloat height;
    CGFloat horizontalPadding;
    /// Of a button with a title.
    CGFloat minimumWidth;
    CGFloat fontSize;
};

Metrics metrics(Size size);
/// Of a title and the icons beside it.
BRXStatefulSettings<NSColor> foreground(Style style, BRXThemeColorBase base);
/// Of an icon on its own, which in a plain control is quieter until the pointer comes.
BRXStatefulSettings<NSColor> defaultForeground(Style style, BRXThemeColorBase base);
BRXStatefulSettings<BRXFontSettings> font(Style style, Size size, BRXThemeColorBase base);

} // namespace Control

namespace BRXStackButton {

BRXStatefulSettings<BRXFill> background(Control::Style style, BRXThemeColorBase base);
BRXStatefulBorder border(Control::Style style, Control::Size size, BRXThemeColorBase base);
BRXCornerSettings corner(Control::Style style);
BRXStatefulSettings<BRXShadowSettings> shadow(Control::Style style);

} // namespace BRXStackButton
} // namespace orvane::BRXComponentTypeSettings

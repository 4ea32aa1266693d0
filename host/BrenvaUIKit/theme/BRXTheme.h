#pragma once

#include "platform/graphics/NSColor.h"

namespace orvane {

enum class BRXBrand { brenva, quorl };

/// A colour of the theme that content can stand on.
enum class BRXThemeColorBase { background, surface, main, accent, success, attention, critical };

/// How strongly content stands out. The first two are for text, the next two for lines and washes.
enum class BRXThemeColorOpacity { primary, secondary, light, extraLight, disabled };

namespace BRXTheme {

BRXBrand brand();
/// Recolours all that is on show. Main thread only.
void setBrand(BRXBrand brand);

} // namespace BRXTheme

/// The colours of the theme. Each is dynamic: it follows the brand and the appearance wherever it is kept.
namespace brx {

NSColor color(BRXThemeColorBase base);
/// For text and icons on `base`.
NSColor on(BRXThemeColorBase base, BRXThemeColorOpacity opacity = BRXThemeColorOpacity::primary);

/// Of a window.
NSColor background();
/// Of cards and sheets.
NSColor surface();
/// The brand's colour as a fill: icon discs, the selected entry of a sidebar.
NSColor main();
/// The brand's colour for what can be clicked. It is legible as text on the background and the surface.
NSColor accent();
NSColor success();
NSColor attention();
NSColor critical();
/// For artwork.
NSColor brand();
/// Of menus, which float over the surface.
NSColor desktopMenu();
/// Highlighted words in a text, legible on the background and the surface.
NSColor highlightPositive();
NSColor highlightNeutral();
NSColor highlightNegative();

} // namespace brx

} // namespace orvane

#pragma once

#include "platform/graphics/text/NSFont.h"

namespace orvane {

/// The type scale. `h4`, `h5` and `h6` are the strong forms of `body1`, `body2` and `caption`.
enum class BRXBrandFont { h1, h2, h3, h4, h5, h6, body1, body2, caption, buttonSmall };

namespace BRXFontManager {

enum class FontTypes { regular, medium, bold };

NSFont font(FontTypes type, CGFloat size);
/// An even number of points, so that lines keep to the rhythm of the layout.
CGFloat lineHeight(CGFloat size);

} // namespace BRXFontManager

/// In points.
CGFloat size(BRXBrandFont font);
BRXFontManager::FontTypes fontType(BRXBrandFont font);

} // namespace orvane

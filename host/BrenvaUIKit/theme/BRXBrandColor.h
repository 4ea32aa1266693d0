#pragma once

#include "host/BrenvaUIKit/settings/BRXFill.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::BRXBrandColor {

/// A fill for every state: under the pointer it leans towards the colour for content on the given base.
BRXStatefulSettings<BRXFill> generateButtonStateFills(const BRXFill& buttonFill,
                                                      BRXThemeColorBase blendWithColorOnBackground);

} // namespace orvane::BRXBrandColor

#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/settings/BRXGradient.h"
#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"

/// The looks that several components share.
namespace orvane::BRXStyleGuide {

namespace Shadow {
BRXShadowSettings tileNormal();
}

namespace Extra {
BRXGradient progressGradient();
}

namespace BRXStatefullTextField {
/// Those of a link.
BRXStatefulSettings<BRXFontSettings> fontSettings();
} // namespace BRXStatefullTextField

namespace BRXTextTooltipCreator {
BRXFontSettings font();
}

} // namespace orvane::BRXStyleGuide

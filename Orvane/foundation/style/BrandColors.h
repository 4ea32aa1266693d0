#pragma once

#include "Orvane/foundation/style/ColorProvider.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

/// The colours that Orvane adds to the kit's.
namespace orvane::BRXBrandColor {

// The host may replace these at any time. Call them whenever the colour is needed.
extern ColorProvider whiteDisabled, blackOverlay, greenDark, purpleLight, tile;

namespace ThemedIcons {
const BRXThemedColor& white0dark0();
}

} // namespace orvane::BRXBrandColor

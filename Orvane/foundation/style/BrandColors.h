#pragma once

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

#include <functional>

/// The colours that Orvane adds to the kit's.
namespace orvane::BRXBrandColor {

// The host may replace these at any time, on the main thread. Call them whenever the colour is needed.
extern std::function<NSColor()> whiteDisabled, blackOverlay, greenDark, purpleLight, tile;

namespace ThemedIcons {
const BRXThemedColor& white0dark0();
}

} // namespace orvane::BRXBrandColor

#pragma once

#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"

namespace orvane::cornerSettings {

/// Those of a button in the tile style.
inline BRXCornerSettings tile() {
    return BRXComponentTypeSettings::BRXStackButton::corner(BRXComponentType::Control::Style::tile);
}

} // namespace orvane::cornerSettings

#pragma once

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::gallery {

/// Does what a host of that brand does at start-up: chooses the kit's theme and fills the style registry. Nothing that
/// was assigned to the registry before is left.
void setupBrand(BRXBrand brand);

} // namespace orvane::gallery

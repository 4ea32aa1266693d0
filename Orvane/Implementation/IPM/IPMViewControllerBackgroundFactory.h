#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane::IPMViewControllerBackgroundFactory {

/// A card of the surface colour with the corners and shadow of a tile.
Ref<BRXFillView> makeBannerBackground();

} // namespace orvane::IPMViewControllerBackgroundFactory

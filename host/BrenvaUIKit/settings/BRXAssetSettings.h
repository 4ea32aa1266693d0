#pragma once

#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"
#include "platform/graphics/NSImage.h"

namespace orvane {

/// A picture and its opacity for each state.
struct BRXAssetSettings {
    BRXStatefulSettingsOptional<Ref<NSImage>> assets;
    BRXStatefulSettings<CGFloat> opacity = 1.0;
};

} // namespace orvane

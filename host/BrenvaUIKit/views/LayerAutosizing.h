#pragma once

#include "platform/layers/CALayer.h"

namespace orvane {

/// Makes a layer follow the size of its superlayer.
void setAutosizable(CALayer& layer);

} // namespace orvane

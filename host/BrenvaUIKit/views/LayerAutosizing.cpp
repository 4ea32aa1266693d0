/*
 * Width and height both stretch with the superlayer, so the margins stay fixed.
 */
#include "host/BrenvaUIKit/views/LayerAutosizing.h"

namespace orvane {

void setAutosizable(CALayer& layer) {
    layer.setAutoresizingMask({Autoresizing::width, Autoresizing::height});
}

} // namespace orvane

/*
 * Writes all four shadow values to a layer, so default settings remove an earlier shadow.
 */
#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"

namespace orvane {

void BRXShadowSettings::applyTo(CALayer& layer) const {
    layer.setShadowColor(color);
    layer.setShadowRadius(radius);
    layer.setShadowOffset(offset);
    layer.setShadowOpacity(opacity);
}

} // namespace orvane

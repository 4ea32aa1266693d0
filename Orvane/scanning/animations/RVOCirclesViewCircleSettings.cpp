/*
 * Builds the settings of one circle from the caller's radius and opacity and the values that the
 * style registry holds at that moment.
 */
#include "Orvane/scanning/animations/RVOCirclesViewCircleSettings.h"

#include "Orvane/foundation/style/RVOStyleGuide.h"

namespace orvane {

namespace registry = RVOStyleGuide::RVOCirclesViewCircleSettings;

// Both arguments replace the defaults in the class and are stored unchecked.
RVOCirclesViewCircleSettings::RVOCirclesViewCircleSettings(CGFloat withRadius, CGFloat opacity)
    : radius(withRadius), opacity(opacity), borderColor(registry::borderColor()), shadowColor(registry::shadowColor()),
      shadowWidth(registry::shadowWidth()), gradientInOffset(registry::gradientInOffset()),
      gradientMinimalWidth(registry::gradientMinimalWidth()), gradientOutColor(registry::gradientOutColor()),
      gradientInColor(registry::gradientInColor()) {}

} // namespace orvane

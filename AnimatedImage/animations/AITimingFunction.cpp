/*
 * Defines the shared timing curves, which map time from 0 to 1 onto progress from 0 to 1.
 */
#include "AnimatedImage/animations/AITimingFunction.h"

namespace orvane {

AITimingFunction AITimingFunction::linear([](double t) { return t; });
AITimingFunction AITimingFunction::easeIn([](double t) { return t * t; });
AITimingFunction AITimingFunction::easeOut([](double t) { return (2 - t) * t; });
// The halves meet at 0.5, where both formulas give 0.5.
AITimingFunction AITimingFunction::easeInOut([](double t) { return t < 0.5 ? 2 * t * t : (4 - 2 * t) * t - 1; });

} // namespace orvane

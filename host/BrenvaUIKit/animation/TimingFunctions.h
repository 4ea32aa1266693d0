#pragma once

#include "platform/layers/animation/CAMediaTimingFunction.h"

/// The widget kit's names for the timing functions that its animations share.
namespace orvane::timingFunctions {

inline CAMediaTimingFunction easeInOut() {
    return CAMediaTimingFunction::easeInEaseOut();
}

} // namespace orvane::timingFunctions

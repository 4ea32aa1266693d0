#pragma once

#include "platform/core/NSNotificationCenter.h"

#include <string_view>

namespace orvane {

/// Posted to discard one alert, named under `DetectionAlertDiscardKey`, or all, under `DetectionAlertDiscardAllKey`.
NSNotification::Name DetectionAlertDiscardNotification();

inline constexpr std::string_view DetectionAlertDiscardKey = "DetectionAlertDiscardKey";
inline constexpr std::string_view DetectionAlertDiscardAllKey = "DetectionAlertDiscardAllKey";

} // namespace orvane

#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The titles of an alert's usual detail rows. A comment on a text is a note for translators.
namespace orvane::DetectionAlertTexts {

/// App name title in alert shield
inline constexpr LocalizedText AppNameTitle{"alertData_appNameTitle", "App name:"};
/// severity title in alert shield
inline constexpr LocalizedText SeverityTitle{"alertData_severityTitle", "Severity:"};
/// File path title in fsalert shield
inline constexpr LocalizedText FilePathTitle{"alertData_filePathTitle", "File path:"};
/// e.g. Detected by: FileShield
inline constexpr LocalizedText DetectedByTitle{"alertData_detectedByTitle", "Detected by:"};
/// e.g. Status: In Exceptions
inline constexpr LocalizedText StatusDetailTitle{"alertData_statusTitle", "Status:"};
/// Status text in alert shield
inline constexpr LocalizedText WhatToDo{"alert_whatToDo", "What would you like to do?"};
/// Threat name title in alert shield
inline constexpr LocalizedText ThreatNameTitle{"alertData_threatNameTitle", "Threat name:"};
/// File name title in fsalert shield
inline constexpr LocalizedText FileNameTitle{"alertData_fileNameTitle", "File name:"};
/// IP address title in alert shield
inline constexpr LocalizedText IPAddressTitle{"alert_firewall_ipAddressTitle", "IP Address:"};

} // namespace orvane::DetectionAlertTexts

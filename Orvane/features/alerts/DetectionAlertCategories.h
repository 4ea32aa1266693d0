#pragma once

namespace orvane {

/// The protection feature that detected what an alert is about.
enum class DetectionAlertCategories {
    webshield,
    mailshield,
    fileshield,
    ransomware,
    firewall,
    ips,
    ras,
    downloadProtection
};

/// The look of an alert's background.
enum class DetectionAlertBackgroundLook { success, alert };

/// The badge on an alert's icon.
enum class DetectionAlertBadgeTypes { success, error };

} // namespace orvane

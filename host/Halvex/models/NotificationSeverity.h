#pragma once

namespace orvane {

/// How much a notification or an event matters.
enum class NotificationSeverity { success, info, neutral, attention, warning, critical };

} // namespace orvane

#pragma once

namespace orvane {

/// Where an item of the notification feed is shown: in the feed itself, or on a card of its own.
enum class NotificationAreaFeedItemPlacement { feed, card };

} // namespace orvane

#pragma once

#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"

namespace orvane::gallery {

/// Room for a dashboard card of the given width and for its picture, which may stand out above and below the texts.
/// The card itself is as tall as its texts, which it never exceeds.
Ref<NSView> cardStage(const Ref<ORVKqDashboardCardView>& card, CGFloat width);
/// As wide as the stage, within the widths that the card takes.
Ref<NSView> cardStage(const Ref<ORVKqDashboardCardView>& card);

} // namespace orvane::gallery

#pragma once

namespace orvane::OrvaneQuorlBrand {

/// Fills `RVOStyleGuide` with the looks of Quorl. Call it before building views.
///
/// Entries that have a default keep what they hold, and the host still has to assign `RatingFeedbackStarButton` and
/// `DashboardTile::secondaryCornerSpec` if it reads them.
void setup();

} // namespace orvane::OrvaneQuorlBrand

#pragma once

#include "platform/graphics/Geometry.h"

/// The heights of the event log's rows.
namespace orvane::EventLogViewHeights {

/// An event's row.
inline constexpr CGFloat category = 40;
/// A detail's row.
inline constexpr CGFloat detail = 40;

} // namespace orvane::EventLogViewHeights

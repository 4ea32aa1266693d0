#pragma once

#include "Orvane/features/eventlog/EventLogDetailViewFactoryProtocol.h"
#include "platform/views/tables/NSOutlineView.h"

namespace orvane {

/// The reused cell of a detail row of the event log, filled with what `factory` makes of the detail: one column for a
/// text or a path detail, two for a two-column one. A reused cell shows nothing of its former detail, and a detail of
/// any other kind gets an empty cell.
Ref<NSView> view(NSOutlineView& outlineView, const Ref<Object>& forItem, EventLogDetailViewFactoryProtocol& factory);

} // namespace orvane

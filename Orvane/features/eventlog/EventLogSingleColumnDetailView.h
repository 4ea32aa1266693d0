#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The reusable cell of a detail row with one content, which fills it, on the surface colour.
///
/// - Shows: its one content.
/// - States: none.
/// - Keys: none of its own.
/// - Accessibility: that of its content.
/// - Reports: none.
/// - Owner: the event log's outline, which reuses it.
class EventLogSingleColumnDetailView final : public BRXFillView {
public:
    explicit EventLogSingleColumnDetailView(const CGRect& frame = {});

    const Ref<NSView>& leftColumn() const { return leftColumn_; }

private:
    Ref<NSView> leftColumn_;
};

} // namespace orvane

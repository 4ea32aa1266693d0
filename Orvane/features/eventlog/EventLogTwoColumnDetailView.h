#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The reusable cell of a detail row with two contents side by side, split at the middle by a gap of 8 points. Each
/// side is as high as its content, centred in the row.
///
/// - Shows: its two contents.
/// - States: none.
/// - Keys: none of its own.
/// - Accessibility: those of its contents.
/// - Reports: none.
/// - Owner: the event log's outline, which reuses it.
class EventLogTwoColumnDetailView final : public BRXFillView {
public:
    explicit EventLogTwoColumnDetailView(const CGRect& frame = {});

    const Ref<NSView>& leftColumn() const { return leftColumn_; }
    const Ref<NSView>& rightColumn() const { return rightColumn_; }

private:
    Ref<NSView> leftColumn_;
    Ref<NSView> rightColumn_;
};

} // namespace orvane

#pragma once

#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The reusable cell of a detail row with one content, which fills it, on the surface colour.
class EventLogSingleColumnDetailView final : public BRXFillView {
public:
    explicit EventLogSingleColumnDetailView(const CGRect& frame = {});

    const Ref<NSView>& leftColumn() const { return leftColumn_; }

private:
    Ref<NSView> leftColumn_;
};

} // namespace orvane

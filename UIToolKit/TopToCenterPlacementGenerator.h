#pragma once

#include "UIToolKit/EmplacementRules.h"

namespace orvane {

/// Hangs a view from the middle of its superview. Unlike in the ready-made rules, the bottom offset counts outwards.
class TopToCenterPlacementGenerator final : public Object, public VerticalEmplacementConstraintsGenerator {
public:
    explicit TopToCenterPlacementGenerator(VerticalAlignmentOffsets offsets) : offsets_(offsets) {}

    const VerticalAlignmentOffsets& offsets() const { return offsets_; }
    NSLayoutConstraints constraints(NSView& fromView, NSView& toSuperview) const override;

private:
    VerticalAlignmentOffsets offsets_;
};

} // namespace orvane

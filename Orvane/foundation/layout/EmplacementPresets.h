#pragma once

#include "Orvane/foundation/layout/ORVLayoutConstants.h"

namespace orvane {

// The host may assign to those offsets that are not constant.

namespace horizontalOffsets {

inline constexpr HorizontalAlignmentOffsets zero;
inline HorizontalAlignmentOffsets zeroTrailing{ORVLayoutConstants::ScreenLeadingPadding, 0};

} // namespace horizontalOffsets

namespace verticalOffsets {

inline VerticalAlignmentOffsets zero;
inline VerticalAlignmentOffsets zeroBottom{ORVLayoutConstants::ScreenTopPadding, 0};
inline VerticalAlignmentOffsets zeroBottomPrefs{ORVLayoutConstants::PreferencesTopPadding, 0};
inline VerticalAlignmentOffsets zeroTop{0, -ORVLayoutConstants::ScreenBottomPadding};

} // namespace verticalOffsets

/// L1 is at most `ContentMaxWidth` wide, L3 at most `ContentMaxWidthL3`.
namespace horizontalRules {

HorizontalEmplacementRule centered(HorizontalAlignmentOffsets offsets, CGFloat maxWidth);
HorizontalEmplacementRule centeredL1(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule centeredL3(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule naturalL1(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule naturalL3(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule defaultL1(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule defaultL3(HorizontalAlignmentOffsets offsets);
/// Leaves room for an in-product message at the trailing side.
HorizontalEmplacementRule fullWithIPM(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule full(HorizontalAlignmentOffsets offsets);
HorizontalEmplacementRule preferences(HorizontalAlignmentOffsets offsets);

} // namespace horizontalRules

namespace verticalRules {

VerticalEmplacementRule centered(VerticalAlignmentOffsets offsets);
VerticalEmplacementRule top(VerticalAlignmentOffsets offsets);
VerticalEmplacementRule full(VerticalAlignmentOffsets offsets);
VerticalEmplacementRule preferences(VerticalAlignmentOffsets offsets);

} // namespace verticalRules

} // namespace orvane

/*
 * Names the combinations of alignment, offsets and greatest width that screens use to place their
 * content. Each function only builds a rule from its arguments and the shared layout constants; it
 * changes no view and keeps no state. The horizontal presets lead to either an aligned rule with a
 * width limit or a full one without, the vertical ones to an aligned or a full rule.
 */
#include "Orvane/foundation/layout/EmplacementPresets.h"

namespace orvane {

using namespace ORVLayoutConstants;

namespace horizontalRules {

HorizontalEmplacementRule centered(HorizontalAlignmentOffsets offsets, CGFloat maxWidth) {
    return HorizontalEmplacementRule::aligned(HorizontalAlignment::center, offsets, maxWidth);
}

HorizontalEmplacementRule centeredL1(HorizontalAlignmentOffsets offsets) {
    return centered(offsets, ContentMaxWidth);
}

HorizontalEmplacementRule centeredL3(HorizontalAlignmentOffsets offsets) {
    return centered(offsets, ContentMaxWidthL3);
}

HorizontalEmplacementRule naturalL1(HorizontalAlignmentOffsets offsets) {
    return HorizontalEmplacementRule::aligned(HorizontalAlignment::natural, offsets, ContentMaxWidth);
}

HorizontalEmplacementRule naturalL3(HorizontalAlignmentOffsets offsets) {
    return HorizontalEmplacementRule::aligned(HorizontalAlignment::natural, offsets, ContentMaxWidthL3);
}

// Follows DefaultHorizontalAlignment, which is natural now, so the result equals naturalL1 until
// that constant changes.
HorizontalEmplacementRule defaultL1(HorizontalAlignmentOffsets offsets) {
    return HorizontalEmplacementRule::aligned(DefaultHorizontalAlignment, offsets, ContentMaxWidth);
}

HorizontalEmplacementRule defaultL3(HorizontalAlignmentOffsets offsets) {
    return HorizontalEmplacementRule::aligned(DefaultHorizontalAlignment, offsets, ContentMaxWidthL3);
}

HorizontalEmplacementRule fullWithIPM(HorizontalAlignmentOffsets offsets) {
    // Offsets count inwards, so the message and the gap are added to the trailing one: 56 becomes
    // 56 + 272 + 40 = 368. The leading offset stays.
    constexpr CGFloat messageWidth = 272, gap = 40;
    return full({offsets.leadingOffset, offsets.trailingOffset + messageWidth + gap});
}

HorizontalEmplacementRule full(HorizontalAlignmentOffsets offsets) {
    return HorizontalEmplacementRule::fullContent(offsets);
}

// Adds no padding of its own: the caller brings it in the offsets, such as HorizontalPrefsOffsets
// with 56 at each side.
HorizontalEmplacementRule preferences(HorizontalAlignmentOffsets offsets) {
    return full(offsets);
}

} // namespace horizontalRules

namespace verticalRules {

VerticalEmplacementRule centered(VerticalAlignmentOffsets offsets) {
    return VerticalEmplacementRule::aligned(NSLayoutAttribute::centerY, offsets);
}

VerticalEmplacementRule top(VerticalAlignmentOffsets offsets) {
    return VerticalEmplacementRule::aligned(NSLayoutAttribute::top, offsets);
}

VerticalEmplacementRule full(VerticalAlignmentOffsets offsets) {
    return VerticalEmplacementRule::fullContent(offsets);
}

VerticalEmplacementRule preferences(VerticalAlignmentOffsets offsets) {
    return full(offsets);
}

} // namespace verticalRules

} // namespace orvane

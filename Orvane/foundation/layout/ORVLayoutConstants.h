#pragma once

#include "UIToolKit/EmplacementRules.h"
#include "host/BrenvaUIKit/theme/BRXComponentType.h"

/// The measures that all screens share.
///
/// A padding towards the trailing or bottom edge is negative, ready to be a constraint's constant. Insets and offsets
/// count inwards.
namespace orvane::ORVLayoutConstants {

inline constexpr CGFloat TitlebarHeight = 38;

inline constexpr CGFloat ScreenTopPadding = 24;
inline constexpr CGFloat ScreenLeadingPadding = 56;
inline constexpr CGFloat ScreenTrailingPadding = -56;
inline constexpr CGFloat ScreenBottomPadding = -40;

inline constexpr CGFloat ScreenHeaderLeadingPadding = 56;
inline constexpr CGFloat ScreenHeaderTrailingPadding = -56;
inline constexpr CGFloat ScreenHeaderSubtitleWidth = 560;

inline constexpr CGFloat ScreenFooterHeight = 96;
/// Read as each footer button is made, so a change reaches only footers made afterwards. Main thread only.
inline BRXComponentType::Control::Size FooterButtonSize = BRXComponentType::Control::Size::extraLarge;

inline constexpr CGFloat PreferencesTopPadding = 24;
inline constexpr CGFloat PreferencesLeadingPadding = 56;
inline constexpr CGFloat PreferencesTrailingPadding = -56;
inline constexpr CGFloat PreferencesBottomPadding = -40;

/// The golden section.
inline constexpr CGFloat SectioAurea = 0.618;
inline constexpr CGFloat ContentMaxWidth = 1200;
inline constexpr CGFloat ContentMaxWidthL3 = 1112;
inline constexpr HorizontalAlignment DefaultHorizontalAlignment = HorizontalAlignment::natural;

inline constexpr NSEdgeInsets ScreenInsets{ScreenTopPadding, ScreenLeadingPadding, -ScreenBottomPadding,
                                           -ScreenTrailingPadding};
inline constexpr NSEdgeInsets PreferencesInsets{PreferencesTopPadding, PreferencesLeadingPadding,
                                                -PreferencesBottomPadding, -PreferencesTrailingPadding};
inline constexpr HorizontalAlignmentOffsets HorizontalOffsets{ScreenLeadingPadding, -ScreenTrailingPadding};
inline constexpr VerticalAlignmentOffsets VerticalOffsets{ScreenTopPadding, -ScreenBottomPadding};
inline constexpr HorizontalAlignmentOffsets HorizontalPrefsOffsets{PreferencesLeadingPadding,
                                                                   -PreferencesTrailingPadding};
inline constexpr VerticalAlignmentOffsets VerticalPrefsOffsets{PreferencesTopPadding, -PreferencesBottomPadding};

} // namespace orvane::ORVLayoutConstants

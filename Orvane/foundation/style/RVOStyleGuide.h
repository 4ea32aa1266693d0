#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/BrenvaUIKit/settings/BRXCornerSettings.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/settings/BRXGradient.h"

/// The looks that differ between a host's products. The host assigns them on the main thread before it builds views.
///
/// A view calls an entry when it makes its style and keeps the value, so later assignments don't reach it. Calling an
/// entry that has neither been assigned nor has a default stops the program.
namespace orvane::RVOStyleGuide {

template <class Value>
using Entry = std::function<Value()>;

/// For the host's own views.
namespace RatingFeedbackStarButton {
extern Entry<BRXVectorImage> selectedImage;
extern Entry<BRXVectorImage> deselectedImage;
extern Entry<BRXFontSettings> fontSettings;
} // namespace RatingFeedbackStarButton

/// For the host's own views.
namespace ScanTile {
extern Entry<BRXStatefulSettings<NSColor>> badgeColor;
} // namespace ScanTile

/// For the host's own views.
namespace DashboardTile {
extern Entry<BRXCornerSettings> cornerSpec;
extern Entry<BRXCornerSettings> secondaryCornerSpec;
extern Entry<BRXStatefulSettings<NSColor>> badgeColor;
} // namespace DashboardTile

/// The item of a feature in the dashboard's sidebar.
namespace DashboardItem {
extern Entry<BRXCornerSettings> cornerSpec;
} // namespace DashboardItem

/// For the host's own views.
namespace MetroView {
extern Entry<NSColor> circleProgressColor;
extern Entry<NSColor> dashedLineColor;
} // namespace MetroView

/// For the host's own views.
namespace AlertView {
extern Entry<std::optional<BRXRadialGradientSettings>> successRadialGradient;
extern Entry<std::optional<BRXLinearGradientSettings>> successLinearGradient;
extern Entry<std::optional<BRXRadialGradientSettings>> criticalRadialGradient;
extern Entry<std::optional<BRXLinearGradientSettings>> criticalLinearGradient;
} // namespace AlertView

/// The severity meter.
namespace AlertDetailItem {
extern Entry<BRXGradient> progressGradient;
} // namespace AlertDetailItem

/// Each of the concentric circles.
namespace RVOCirclesViewCircleSettings {
extern Entry<NSColor> borderColor;
extern Entry<NSColor> shadowColor;
extern Entry<CGFloat> shadowWidth;
extern Entry<CGFloat> gradientInOffset;
extern Entry<CGFloat> gradientMinimalWidth;
extern Entry<NSColor> gradientOutColor;
extern Entry<NSColor> gradientInColor;
} // namespace RVOCirclesViewCircleSettings

/// The sort cell of a table's header.
namespace ORVListOrderView {
extern Entry<BRXStatefulSettings<BRXFontSettings>> titleFont;
/// The arrow, as for the descending order.
extern Entry<BRXVectorImage> vectorImage;
extern Entry<BRXStatefulSettings<NSColor>> selectedColor;
extern Entry<BRXStatefulSettings<NSColor>> deselectedColor;
/// By default there is none.
extern Entry<std::optional<BRXStatefulSettings<NSColor>>> backgroundColor;
} // namespace ORVListOrderView

/// The rows of tables. By default they are square and clear, with washes of the accent colour.
namespace ORVMultiColumnTableRowView {
extern Entry<std::optional<NSColor>> color;
extern Entry<BRXCornerSettings> cornerRadius;
extern Entry<CACornerMask> cornerMask;
extern Entry<NSColor> expandedColor;
extern Entry<BRXStatefulSettings<NSColor>> highlightColors;
} // namespace ORVMultiColumnTableRowView

} // namespace orvane::RVOStyleGuide

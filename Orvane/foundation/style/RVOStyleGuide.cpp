#include "Orvane/foundation/style/RVOStyleGuide.h"

#include "platform/core/Diagnostics.h"

namespace orvane::RVOStyleGuide {
namespace {

/// Becomes an entry of any type that stops the program, naming the line that tells which entry was forgotten.
class NotSet {
public:
    explicit NotSet(std::source_location location = std::source_location::current()) : location_(location) {}

    template <class Value>
    operator Entry<Value>() const {
        return [location = location_]() -> Value { fatalError("Not set", location); };
    }

private:
    std::source_location location_;
};

NSColor accentWash(CGFloat alpha) {
    return brx::accent().withAlphaComponent(alpha);
}

} // namespace

namespace RatingFeedbackStarButton {
Entry<BRXVectorImage> selectedImage = NotSet();
Entry<BRXVectorImage> deselectedImage = NotSet();
Entry<BRXFontSettings> fontSettings = NotSet();
} // namespace RatingFeedbackStarButton

namespace ScanTile {
Entry<BRXStatefulSettings<NSColor>> badgeColor = NotSet();
} // namespace ScanTile

namespace DashboardTile {
Entry<BRXCornerSettings> cornerSpec = NotSet();
Entry<BRXCornerSettings> secondaryCornerSpec = NotSet();
Entry<BRXStatefulSettings<NSColor>> badgeColor = NotSet();
} // namespace DashboardTile

namespace DashboardItem {
Entry<BRXCornerSettings> cornerSpec = NotSet();
} // namespace DashboardItem

namespace MetroView {
Entry<NSColor> circleProgressColor = NotSet();
Entry<NSColor> dashedLineColor = NotSet();
} // namespace MetroView

namespace AlertView {
Entry<std::optional<BRXRadialGradientSettings>> successRadialGradient = NotSet();
Entry<std::optional<BRXLinearGradientSettings>> successLinearGradient = NotSet();
Entry<std::optional<BRXRadialGradientSettings>> criticalRadialGradient = NotSet();
Entry<std::optional<BRXLinearGradientSettings>> criticalLinearGradient = NotSet();
} // namespace AlertView

namespace AlertDetailItem {
Entry<BRXGradient> progressGradient = NotSet();
} // namespace AlertDetailItem

namespace RVOCirclesViewCircleSettings {
Entry<NSColor> borderColor = NotSet();
Entry<NSColor> shadowColor = NotSet();
Entry<CGFloat> shadowWidth = NotSet();
Entry<CGFloat> gradientInOffset = NotSet();
Entry<CGFloat> gradientMinimalWidth = NotSet();
Entry<NSColor> gradientOutColor = NotSet();
Entry<NSColor> gradientInColor = NotSet();
} // namespace RVOCirclesViewCircleSettings

namespace ORVListOrderView {
Entry<BRXStatefulSettings<BRXFontSettings>> titleFont = NotSet();
Entry<BRXVectorImage> vectorImage = NotSet();
Entry<BRXStatefulSettings<NSColor>> selectedColor = NotSet();
Entry<BRXStatefulSettings<NSColor>> deselectedColor = NotSet();
Entry<std::optional<BRXStatefulSettings<NSColor>>> backgroundColor = [] { return std::nullopt; };
} // namespace ORVListOrderView

namespace ORVMultiColumnTableRowView {
Entry<std::optional<NSColor>> color = [] { return std::nullopt; };
Entry<BRXCornerSettings> cornerRadius = BRXCornerSettings::zero;
Entry<CACornerMask> cornerMask = [] { return cornerMasks::all; };
Entry<NSColor> expandedColor = [] { return accentWash(0.08); };
Entry<BRXStatefulSettings<NSColor>> highlightColors = [] {
    return BRXStatefulSettings<NSColor>(accentWash(0.08), accentWash(0.12), accentWash(0.16));
};
} // namespace ORVMultiColumnTableRowView

} // namespace orvane::RVOStyleGuide

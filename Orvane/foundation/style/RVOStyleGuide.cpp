/*
 * Defines the entries and gives each a starting value: either a function that stops the program
 * and names the entry, or a working default. The host replaces them by assignment, and a view's
 * call runs whatever function is held at that moment. They are globals filled during static
 * initialization, whose order across source files isn't fixed, so an assignment from another
 * file's static initializer could be overwritten here.
 */
#include "Orvane/foundation/style/RVOStyleGuide.h"

#include "platform/core/Diagnostics.h"

namespace orvane::RVOStyleGuide {
namespace {

/// Becomes an entry of any type that stops the program, naming the entry that the host forgot to assign.
class NotSet {
public:
    // Keeps a view and no copy, so the characters have to outlive the entries, as the string
    // literals below do.
    explicit NotSet(std::string_view name) : name_(name) {}

    // The type of the entry being initialized decides `Value`, so one class serves colours, images
    // and numbers alike.
    template <class Value>
    operator Entry<Value>() const {
        // Copies the name into the function, because the `NotSet` is a temporary that is gone once
        // the entry is initialized. The declared return type makes the function fit the entry
        // although it has no return statement.
        return [name = name_]() -> Value {
            // For `NotSet("ScanTile::badgeColor")` the message begins
            // "RVOStyleGuide::ScanTile::badgeColor is not set".
            fatalError("RVOStyleGuide::" + std::string(name) +
                       " is not set: the host assigns it before building views");
        };
    }

private:
    std::string_view name_;
};

// Called from inside the entries, so the accent is read when a view asks and not at program start.
NSColor accentWash(CGFloat alpha) {
    return brx::accent().withAlphaComponent(alpha);
}

} // namespace

namespace RatingFeedbackStarButton {
// The names are typed by hand: renaming an entry means changing its string too, or the message
// points to the wrong place.
Entry<BRXVectorImage> selectedImage = NotSet("RatingFeedbackStarButton::selectedImage");
Entry<BRXVectorImage> deselectedImage = NotSet("RatingFeedbackStarButton::deselectedImage");
Entry<BRXFontSettings> fontSettings = NotSet("RatingFeedbackStarButton::fontSettings");
} // namespace RatingFeedbackStarButton

namespace ScanTile {
Entry<BRXStatefulSettings<NSColor>> badgeColor = NotSet("ScanTile::badgeColor");
} // namespace ScanTile

namespace DashboardTile {
Entry<BRXCornerSettings> cornerSpec = NotSet("DashboardTile::cornerSpec");
Entry<BRXCornerSettings> secondaryCornerSpec = NotSet("DashboardTile::secondaryCornerSpec");
Entry<BRXStatefulSettings<NSColor>> badgeColor = NotSet("DashboardTile::badgeColor");
} // namespace DashboardTile

namespace DashboardItem {
Entry<BRXCornerSettings> cornerSpec = NotSet("DashboardItem::cornerSpec");
} // namespace DashboardItem

namespace MetroView {
Entry<NSColor> circleProgressColor = NotSet("MetroView::circleProgressColor");
Entry<NSColor> dashedLineColor = NotSet("MetroView::dashedLineColor");
} // namespace MetroView

namespace AlertView {
// An optional result doesn't make the assignment optional. For no gradient, the host assigns a
// function that returns `std::nullopt`.
Entry<std::optional<BRXRadialGradientSettings>> successRadialGradient = NotSet("AlertView::successRadialGradient");
Entry<std::optional<BRXLinearGradientSettings>> successLinearGradient = NotSet("AlertView::successLinearGradient");
Entry<std::optional<BRXRadialGradientSettings>> criticalRadialGradient = NotSet("AlertView::criticalRadialGradient");
Entry<std::optional<BRXLinearGradientSettings>> criticalLinearGradient = NotSet("AlertView::criticalLinearGradient");
} // namespace AlertView

namespace AlertDetailItem {
Entry<BRXGradient> progressGradient = NotSet("AlertDetailItem::progressGradient");
} // namespace AlertDetailItem

namespace RVOCirclesViewCircleSettings {
Entry<NSColor> borderColor = NotSet("RVOCirclesViewCircleSettings::borderColor");
Entry<NSColor> shadowColor = NotSet("RVOCirclesViewCircleSettings::shadowColor");
Entry<CGFloat> shadowWidth = NotSet("RVOCirclesViewCircleSettings::shadowWidth");
Entry<CGFloat> gradientInOffset = NotSet("RVOCirclesViewCircleSettings::gradientInOffset");
Entry<CGFloat> gradientMinimalWidth = NotSet("RVOCirclesViewCircleSettings::gradientMinimalWidth");
Entry<NSColor> gradientOutColor = NotSet("RVOCirclesViewCircleSettings::gradientOutColor");
Entry<NSColor> gradientInColor = NotSet("RVOCirclesViewCircleSettings::gradientInColor");
} // namespace RVOCirclesViewCircleSettings

namespace ORVListOrderView {
Entry<BRXStatefulSettings<BRXFontSettings>> titleFont = NotSet("ORVListOrderView::titleFont");
Entry<BRXVectorImage> vectorImage = NotSet("ORVListOrderView::vectorImage");
Entry<BRXStatefulSettings<NSColor>> selectedColor = NotSet("ORVListOrderView::selectedColor");
Entry<BRXStatefulSettings<NSColor>> deselectedColor = NotSet("ORVListOrderView::deselectedColor");
Entry<std::optional<BRXStatefulSettings<NSColor>>> backgroundColor = [] { return std::nullopt; };
} // namespace ORVListOrderView

namespace ORVMultiColumnTableRowView {
Entry<std::optional<NSColor>> color = [] { return std::nullopt; };
Entry<BRXCornerSettings> cornerRadius = BRXCornerSettings::zero;
// Has no visible effect while the radius is zero. Once a host assigns `cornerRadius` alone, that
// radius applies to all the corners.
Entry<CACornerMask> cornerMask = [] { return cornerMasks::all; };
Entry<NSColor> expandedColor = [] { return accentWash(0.08); };
// The first wash equals `expandedColor`, so a change to one of the two 0.08 values makes them
// differ.
Entry<BRXStatefulSettings<NSColor>> highlightColors = [] {
    return BRXStatefulSettings<NSColor>(accentWash(0.08), accentWash(0.12), accentWash(0.16));
};
} // namespace ORVMultiColumnTableRowView

} // namespace orvane::RVOStyleGuide

/*
 * Gives the style guide's entries their values for one brand, mostly as small functions that fetch
 * the theme's colours when a view asks and not when `setup` runs. The four steps write separate
 * groups and can run in any order, but a line that copies one entry into another has to follow the
 * line that fills the source. Running `setup` again overwrites what the host has put in these
 * entries, so the host's own choices go after it.
 */
#include "Orvane/foundation/style/OrvaneQuorlBrand.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane {
namespace {

NSColor onBackground(BRXThemeColorOpacity opacity) {
    return brx::on(BRXThemeColorBase::background, opacity);
}

void setupDashboard() {
    using namespace RVOStyleGuide;
    // Passes the function itself, without a call, so the colour is read when the entry is used.
    ScanTile::badgeColor = brx::surface;
    DashboardItem::cornerSpec = [] { return BRXCornerSettings::radius(20); };
    DashboardTile::cornerSpec = [] { return BRXCornerSettings::radius(8); };
    DashboardTile::badgeColor = [] { return brx::background().withAlphaComponent(0.4); };
    MetroView::circleProgressColor = [] { return onBackground(BRXThemeColorOpacity::disabled); };
    // Copies the function held at this moment. Above the previous line it would copy the default
    // that stops the program, and a later change to `circleProgressColor` doesn't reach it.
    MetroView::dashedLineColor = MetroView::circleProgressColor;
}

void setupAlerts() {
    using namespace RVOStyleGuide::AlertView;
    successRadialGradient = [] {
        return BRXRadialGradientSettings{
            .gradient = {.colors = {brx::background()}}, .center = {1, 0}, .radius = {1, 1}};
    };
    successLinearGradient = [] {
        return BRXLinearGradientSettings{
            .gradient = {.colors = {brx::background()}}, .startPoint = {0, 0}, .endPoint = {1, 0}};
    };
    // Critical alerts get the same flat fill as successful ones: a single colour leaves the
    // gradient nothing to blend.
    criticalRadialGradient = successRadialGradient;
    criticalLinearGradient = successLinearGradient;
    RVOStyleGuide::AlertDetailItem::progressGradient = [] {
        return BRXGradient{.colors = {brx::attention(), colors::rgb(0xFF7800), brx::critical()}};
    };
}

void setupCircles() {
    using namespace RVOStyleGuide::RVOCirclesViewCircleSettings;
    borderColor = [] { return colors::rgb(0x53A0FE); };
    shadowColor = [] { return colors::rgb(0x000000, 0.12); };
    shadowWidth = [] { return 20.0; };
    gradientInOffset = [] { return 0.7; };
    gradientMinimalWidth = [] { return 40.0; };
    gradientOutColor = [] { return colors::rgb(0x98DDFF, 0.5); };
    // The same base colour as `gradientOutColor`, so the fade from 0.5 to 0 changes the opacity
    // and not the hue.
    gradientInColor = [] { return colors::rgb(0x98DDFF, 0); };
}

void setupSortCells() {
    using namespace RVOStyleGuide::ORVListOrderView;
    vectorImage = [] { return vectorImages::ic24ControlsArrowDown().withSize(16); };
    deselectedColor = [] {
        using enum BRXThemeColorOpacity;
        // Each opacity turns into a colour in the same position: the second state gets
        // `onBackground(secondary)`.
        return BRXStatefulSettings<BRXThemeColorOpacity>(primary, secondary, disabled, light).map(onBackground);
    };
    selectedColor = [] {
        return BRXStatefulSettings<CGFloat>(1.0, 0.8, 0.5, 0.2).map([](CGFloat alpha) {
            return brx::accent().withAlphaComponent(alpha);
        });
    };
    // Asks the registry each time, so that titles follow a host that assigns its own deselected colours.
    titleFont = [] { return statefulSettings::fonts(BRXBrandFont::body2, deselectedColor(), NSTextAlignment::center); };
}

} // namespace

void OrvaneQuorlBrand::setup() {
    setupDashboard();
    setupAlerts();
    setupCircles();
    setupSortCells();
}

} // namespace orvane

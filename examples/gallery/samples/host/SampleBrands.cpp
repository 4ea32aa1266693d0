/*
 * Fills the shared style registry for a chosen brand. Setting up a brand switches the theme, puts
 * back the entries that keep their defaults, applies the looks common to both brands and then
 * those of the brand itself. Entries given as functions work out their values when they are
 * called, not during the setup.
 */
#include "examples/gallery/samples/host/SampleBrands.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/artwork/VectorDrawing.h"
#include "Orvane/foundation/style/BrandColors.h"
#include "Orvane/foundation/style/CornerSettings.h"
#include "Orvane/foundation/style/OrvaneQuorlBrand.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane::gallery {
namespace {

constexpr auto base = BRXThemeColorBase::background;

/// Both brands keep the built-in defaults. The registry has no reset, so the first call remembers them.
void restoreDefaults() {
    using namespace RVOStyleGuide::ORVMultiColumnTableRowView;
    // The tuple holds references to the registry's entries, so assigning to it writes to the
    // registry itself.
    auto entries = std::tie(RVOStyleGuide::ORVListOrderView::backgroundColor, color, cornerRadius, cornerMask,
                            expandedColor, highlightColors);
    // Initialised just once, and with copies of the values, not references. The first call
    // therefore has to come before anything changes these entries, or the changed values would be
    // kept as the defaults.
    static const auto defaults = std::apply([](const auto&... entry) { return std::tuple(entry...); }, entries);
    entries = defaults;
}

// The paint alone decides between a filled star and an outlined one, so both states of the rating
// button share one shape.
BRXVectorImage star(std::string name, std::variant<VectorDrawing::Stroke, VectorDrawing::Fill> paint) {
    const VectorDrawing::Figure outline{
        "M 12 21 L 14.8 14.9 21.5 14.1 16.6 9.5 17.9 2.9 12 6.2 6.1 2.9 7.4 9.5 2.5 14.1 9.2 14.9 Z"};
    return vectorImages::makeThemedIcon24(base, std::move(name), VectorDrawing{{24, 24}, {{{outline}, paint}}});
}

/// What `OrvaneQuorlBrand::setup` leaves to the host.
void setupCommonLooks() {
    using namespace RVOStyleGuide::RatingFeedbackStarButton;
    // The selected star gets a fixed colour role, while the deselected one keeps the themed colour
    // it is made with.
    selectedImage = [] { return star("sampleStarFilled", VectorDrawing::Fill{}).withColor(brx::attention()); };
    deselectedImage = [] { return star("sampleStar", VectorDrawing::Stroke{.join = CGLineJoin::round}); };
    fontSettings = [] { return BRXFontSettings(BRXBrandFont::caption, base, NSTextAlignment::center); };
    RVOStyleGuide::DashboardTile::secondaryCornerSpec = [] { return BRXCornerSettings::radius(6); };
    // A hovered row of a list is washed as a hovered button is, not darkened.
    BRXBrandColor::blackOverlay = [] { return brx::on(base, BRXThemeColorOpacity::extraLight); };
}

void setupBrenvaDashboard() {
    using namespace RVOStyleGuide;
    // One function serves both entries, so the two kinds of tile get the same badge colour.
    ScanTile::badgeColor = DashboardTile::badgeColor = [] { return brx::accent().withAlphaComponent(0.12); };
    DashboardItem::cornerSpec = DashboardTile::cornerSpec = cornerSettings::tile;
    // The function itself is assigned, not its result, so the colour is looked up anew at each
    // call and follows a change of theme.
    MetroView::circleProgressColor = brx::accent;
    MetroView::dashedLineColor = [] { return brx::on(base, BRXThemeColorOpacity::light); };
}

// Both stops are the same colour, with the alpha going from 0.2 to 0, so the glow fades without
// changing its hue.
BRXGradient glow(const NSColor& color) {
    return {.colors = {color.withAlphaComponent(0.2), color.withAlphaComponent(0)}};
}

void setupBrenvaAlerts() {
    using namespace RVOStyleGuide::AlertView;
    successRadialGradient = [] { return BRXRadialGradientSettings{glow(brx::success()), {0.5, 1}, {1, 1}}; };
    criticalRadialGradient = [] { return BRXRadialGradientSettings{glow(brx::critical()), {0.5, 1}, {1, 1}}; };
    // Both states return an empty optional, so the radial gradients above are the ones that carry
    // the colour.
    successLinearGradient = criticalLinearGradient = [] { return std::nullopt; };
    RVOStyleGuide::AlertDetailItem::progressGradient = [] {
        return BRXGradient{.colors = {brx::attention(), brx::critical()}};
    };
}

void setupBrenvaCircles() {
    using namespace RVOStyleGuide::RVOCirclesViewCircleSettings;
    borderColor = brx::brand;
    shadowColor = [] { return colors::rgb(0x000000, 0.08); };
    shadowWidth = [] { return 16.0; };
    gradientInOffset = [] { return 0.7; };
    gradientMinimalWidth = [] { return 40.0; };
    // The outer and inner colours differ in alpha alone, 0.25 against 0, so the ring's gradient
    // fades out towards the inside.
    gradientOutColor = [] { return brx::brand().withAlphaComponent(0.25); };
    gradientInColor = [] { return brx::brand().withAlphaComponent(0); };
}

void setupBrenvaSortCells() {
    using namespace RVOStyleGuide::ORVListOrderView;
    vectorImage = [] { return vectorImages::ic24ControlsArrowDown().withSize(16); };
    selectedColor = brx::accent;
    // Only the column that the table is sorted by shows its arrow; another shows it under the pointer, as a hint.
    deselectedColor = [] {
        return BRXStatefulSettings<NSColor>(NSColor::clear(), brx::on(base, BRXThemeColorOpacity::secondary),
                                            brx::on(base), NSColor::clear());
    };
    titleFont = [] {
        return statefulSettings::fonts(
            BRXBrandFont::h6,
            BRXComponentTypeSettings::Control::defaultForeground(BRXComponentType::Control::Style::plain, base),
            NSTextAlignment::natural);
    };
}

} // namespace

void setupBrand(BRXBrand brand) {
    BRXTheme::setBrand(brand);
    // Comes before every other assignment to the registry: run later, it would undo whatever a
    // setup had given these entries.
    restoreDefaults();
    // Comes before the brand's own setup, which can thus still replace a common look.
    setupCommonLooks();
    // This brand is done once its ready-made setup returns, and takes nothing from the functions
    // below.
    if (brand == BRXBrand::quorl)
        return OrvaneQuorlBrand::setup();

    // These four write to different entries, so their order among themselves is free.
    setupBrenvaDashboard();
    setupBrenvaAlerts();
    setupBrenvaCircles();
    setupBrenvaSortCells();
}

} // namespace orvane::gallery

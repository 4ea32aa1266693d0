/*
 * Shows the theme as four sections of specimens: colours, type, surfaces and small parts. Free
 * functions build the sections from the theme's current values and return finished views, which
 * viewDidLoad() adds in order. makeSwatch() and sized() give the specimens of a section their
 * common size, so a new one should go through them to line up with its neighbours. The page itself
 * keeps no state.
 */
#include "examples/gallery/samples/KitSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"
#include "host/BrenvaUIKit/views/BRXBadge.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXGradientView.h"

namespace orvane::gallery {
namespace {

using enum BRXThemeColorBase;

/// A colour as a fill, named in the colour of text on it; or, given `words`, a surface named in that colour.
Ref<NSView> makeSwatch(std::string name, const NSColor& color, BRXThemeColorBase base,
                       std::optional<NSColor> words = std::nullopt) {
    // The thin outline keeps a swatch visible where its fill is close to the colour behind it.
    const auto swatch = make<BRXFillView>(BRXFillView::Settings{
        .background = color,
        .corner = BRXCornerSettings::radius(8),
        .borderColor = brx::on(background, BRXThemeColorOpacity::extraLight),
        .borderWidth = 1,
    });
    const BRXFontSettings style(BRXBrandFont::h6, base);
    // Without `words` the label keeps the colour that the style takes from `base`. With them only
    // the colour is replaced and the h6 font stays, so all swatches are lettered alike.
    const auto label = BRXTextField::makeLabel(std::move(name), words ? style.with({.color = *words}) : style);
    emplaceContentView(*swatch, label, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, true);
    addExactConstraints(*swatch, 100, 48);
    return swatch;
}

Ref<NSView> makeColours() {
    NSViews bases;
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // braced entries after it are then converted to that type.
    for (const auto& [base, name] : {std::pair{background, "Background"},
                                     {surface, "Surface"},
                                     {main, "Main"},
                                     {accent, "Accent"},
                                     {success, "Success"},
                                     {attention, "Attention"},
                                     {critical, "Critical"}})
        bases.push_back(makeSwatch(name, brx::color(base), base));
    // These have no base of their own to be looked up by, so each passes its fill directly. The
    // last three share one fill and differ only in the colour of their names.
    const auto others = row({makeSwatch("Menu", brx::desktopMenu(), surface),
                             makeSwatch("Positive", brx::surface(), surface, brx::highlightPositive()),
                             makeSwatch("Neutral", brx::surface(), surface, brx::highlightNeutral()),
                             makeSwatch("Negative", brx::surface(), surface, brx::highlightNegative())},
                            8);
    return column({row(bases, 8), others}, 8);
}

/// Each style of the scale as a specimen, named beside it with its size and weight, as a type sheet shows them.
Ref<NSView> makeTypeScale() {
    using enum BRXBrandFont;
    const auto lines = [](std::initializer_list<std::pair<BRXBrandFont, std::string>> fonts) {
        NSViews lines;
        for (const auto& [font, name] : fonts) {
            // Anything that isn't regular is called bold here, so a font type of a third weight
            // would need its own case. The size below is cut to a whole number: 12.5 would read
            // 12.
            const auto weight = fontType(font) == BRXFontManager::FontTypes::regular ? "regular" : "bold";
            const auto label = note(name + " \u00b7 " + std::to_string(static_cast<int>(size(font))) + " " + weight);
            // The fixed width makes the specimens of a column start at the same place, however
            // long the names beside them are. Their height stays free.
            addExactConstraints(*label, 152, std::nullopt);
            lines.emplace_back(row({label, BRXTextField::makeLabel("You are protected", {font, surface})}, 16,
                                   NSLayoutAttribute::firstBaseline));
        }
        return column(lines, 12);
    };
    // The two columns hold five styles each but differ in height, as their fonts do, so they are
    // aligned by their tops.
    return row({lines({{h1, "Title"}, {h2, "Heading"}, {h3, "Subheading"}, {h4, "Strong"}, {body1, "Body"}}),
                lines({{h5, "Strong small"},
                       {body2, "Small"},
                       {h6, "Strong caption"},
                       {caption, "Caption"},
                       {buttonSmall, "Small button"}})},
               48, NSLayoutAttribute::top);
}

Ref<NSView> sized(Ref<NSView> view, std::string caption, CGFloat width = 128) {
    // The size is fixed before captioned() wraps the view, so the 64 points of height are the
    // specimen's alone and the caption comes on top of them.
    addExactConstraints(*view, width, 64);
    return captioned(std::move(view), std::move(caption));
}

Ref<NSView> makeSurfaces() {
    using Settings = BRXFillView::Settings;
    const auto linear = make<BRXGradientView>();
    // Only x differs between the two points, from 0 to 1, so the colours run across the width and
    // not down the height.
    linear->style().apply({.linearSettings = {{BRXStyleGuide::Extra::progressGradient(), {0, 0}, {1, 0}}}});
    const auto radial = make<BRXGradientView>();
    // The second stop is the same colour at zero alpha, so only the opacity changes on the way out
    // and no other hue shows in between.
    radial->style().apply({.radialSettings = {{{{brx::brand(), brx::brand().withAlphaComponent(0)}}, {1, 0}, {1, 1}}}});
    // "Round" asks for a width of 64 to equal the height that sized() sets, which makes it a
    // circle; at the default 128 it would be a capsule. "Window" is a gradient view left with the
    // style it is made with.
    return row(
        {
            sized(make<BRXFillView>(Settings::tile()), "Tile"),
            sized(make<BRXFillView>(Settings{.background = brx::main(), .corner = BRXCornerSettings::round()}), "Round",
                  64),
            sized(make<BRXGradientView>(), "Window"),
            sized(linear, "Linear"),
            sized(radial, "Radial"),
        },
        24);
}

Ref<NSView> makeSmallParts() {
    NSViews parts;
    // One, two and three digits, to show the badge with texts of growing length.
    for (const unsigned count : {3, 42, 120}) {
        const auto badge = make<BRXBadge>();
        badge->setBadgeCount(count);
        parts.emplace_back(badge);
    }
    for (const BRXRotation rotation : {BRXRotation::zero, BRXRotation::down, BRXRotation::up})
        parts.emplace_back(make<BRXAccessoriesArrowView>(BRXAccessoriesArrowView::Settings{.rotation = rotation}));
    // The same icon at three sizes, where a loss of sharpness would show.
    for (const CGFloat size : {16, 24, 48})
        parts.emplace_back(make<BRXStatefulImageView>(sampleIcon().withSize(size)));
    const auto spinning = make<BRXRotationView>();
    spinning->setContent(make<BRXStatefulImageView>(sampleIcon().withColor(brx::accent())));
    spinning->startSpinning(4);
    parts.emplace_back(spinning);
    return row(parts, 24);
}

class ThemePage final : public CataloguePage {
public:
    ThemePage() : CataloguePage("Theme", "The colours, type and surfaces that everything else is made of.") {}

private:
    void viewDidLoad() override {
        addSection("Colours", makeColours());
        addSection("Type", makeTypeScale());
        addSection("Fills and gradients", makeSurfaces());
        addSection("Badges, arrows and vector images", makeSmallParts());
    }
};

// An object at namespace scope, so the page is registered during static initialisation and no
// other code has to name its class.
const PageRegistration<ThemePage> registration("kit/theme");

} // namespace
} // namespace orvane::gallery

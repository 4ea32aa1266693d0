/*
 * Builds a row of two columns, an icon and its texts, from a small table of measures chosen by
 * layout style. The constructor that takes a style runs the arrangement once; the one that takes a
 * frame only creates the subviews. The accessibility overrides read the labels when asked, so they
 * follow whatever the host has written there last.
 */
#include "Orvane/dashboard/cards/FeatureInfoView.h"

#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

// An empty alignment leaves the stack view's own in place. The subtitle shows unless a row of the
// table says otherwise, as only the one for products does.
struct Measures {
    std::optional<NSLayoutAttribute> alignment;
    CGFloat columnSpacing{};
    CGFloat iconSide{};
    CGFloat textSpacing{};
    bool showsSubtitle = true;
};

Measures measures(FeatureInfoView::LayoutStyles layout) {
    using enum FeatureInfoView::LayoutStyles;
    switch (layout) {
    case dashboardFeature: return {NSLayoutAttribute::top, 16, 48, 8};
    case tableInfo: return {std::nullopt, 8, 24, 0};
    case statisticsInfo: return {std::nullopt, 8, 40, 0};
    case footer: return {std::nullopt, 20, 48, 0};
    case productInfo: return {std::nullopt, 12, 32, 0, false};
    }
    // Reached only by a value outside the enumerators; it gets the same measures as tableInfo.
    return {std::nullopt, 8, 24, 0};
}

} // namespace

FeatureInfoView::FeatureInfoView(const CGRect& frame)
    : NSStackView(frame), title_(makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::natural)),
      subtitle_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural)) {}

// Delegates first, so the labels exist before they are arranged.
FeatureInfoView::FeatureInfoView(LayoutStyles layout) : FeatureInfoView() {
    setupLayout(layout);
}

void FeatureInfoView::setupLayout(LayoutStyles layout) {
    const Measures style = measures(layout);
    emplaceContentView(*iconContainer_, icon_, true);
    if (style.alignment)
        setAlignment(*style.alignment);
    subtitle_->setHidden(!style.showsSubtitle);
    setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    setSpacing(style.columnSpacing);
    const auto iconColumn = VStack({.spacing = 0,
                                    .alignment = HorizontalAlignment::natural,
                                    .views = {iconContainer_},
                                    .gravity = NSStackViewGravity::top});
    // The icon column must not grow: together with the low hugging of the text column, this sends
    // spare width to the texts.
    iconColumn->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
    const auto textColumn = VStack({.spacing = style.textSpacing,
                                    .alignment = HorizontalAlignment::natural,
                                    .views = {title_, subtitle_},
                                    .gravity = NSStackViewGravity::center});
    // The room that the icon column leaves goes to the texts, also where they are short.
    textColumn->setHuggingPriority(NSLayoutPriority::defaultLow - 1, NSUserInterfaceLayoutOrientation::horizontal);
    setViews({iconColumn, textColumn}, NSStackViewGravity::leading);
    addSizeConstraints(*iconContainer_, style.iconSide);
    brx_accessibilitySet(*this, {.role = NSAccessibilityRole::staticText});
}

std::string FeatureInfoView::accessibilityTitle() const {
    return title_->stringValue();
}

// Hiding a label does not clear its string, so a subtitle written for a product is still read out.
std::string FeatureInfoView::accessibilityHelp() const {
    return subtitle_->stringValue();
}

} // namespace orvane

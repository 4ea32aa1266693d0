/*
 * Builds controls already styled, and in part already sized, so that callers are left with placing
 * them and filling in titles and actions. The public functions rest on one another: labels come
 * from one template, ribbons and bullet points contain such labels, and the marks for notification
 * severities go through statusSeverity at the end. Nothing is cached or shared between calls, so
 * each call to a function that builds a view makes a new one. Where a function adds size
 * constraints, the caller's own layout has to agree with them.
 */
#include "Orvane/foundation/views/ORVViewFactory.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/texts/LocalizedText.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/popups/TooltipButton.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/Diagnostics.h"

#include <cmath>

namespace orvane {
namespace ORVViewFactory {
namespace {

namespace Control = BRXComponentType::Control;

constexpr auto base = BRXThemeColorBase::background;
constexpr auto horizontal = NSUserInterfaceLayoutOrientation::horizontal;

template <class Label>
Ref<Label> makeStyledLabel(const BRXFontSettings& style) {
    auto label = make<Label>();
    // Decided at compile time: BRXLabel and types derived from it skip the set-up, and need not
    // even have such a method.
    if constexpr (!std::derived_from<Label, BRXLabel>)
        label->setupAsLabel();
    label->apply(style);
    // Set for each label built here, so that a long text gives way before the window does. A
    // caller that wants another priority has to set it afterwards, as createBulletPoint does.
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow, horizontal);
    return label;
}

// createMeter uses this for the progress and for the background, with different colours, so that
// the lit dashes lie exactly over the unlit ones. The pattern count of 3 belongs with the division
// by 3 there; change them together.
BRXLineStyle meterLine(const NSColor& color) {
    return {{.color = color,
             .width = 4,
             .cap = CGLineCap::round,
             .pattern = {0, 12},
             .patternModification = BRXLinePatternModification::resizePatternDashes,
             .patternCount = 3}};
}

// The default case ends the program instead of guessing a width, so a new placement needs a case
// of its own before createWarningCardStack can take it.
CGFloat maximumCardWidth(ProductFeatureStatusInfoPlacement placement) {
    switch (placement) {
    case ProductFeatureStatusInfoPlacement::detail: return 600;
    case ProductFeatureStatusInfoPlacement::preview: return 488;
    default: fatalError();
    }
}

BRXVectorImage forwardArrow(CGSize size) {
    // Fractions are cut off, not rounded: a size of 16.8 by 16 gives an arrow of 16 by 16.
    return vectorImages::ic_24_arrow_forward().withSize(std::trunc(size.width), std::trunc(size.height));
}

} // namespace

Ref<BRXTextField> CreateLabel(const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode) {
    auto label = makeStyledLabel<BRXTextField>(withStyle);
    label->setLineBreakMode(lineBreakMode);
    return label;
}

Ref<BRXTextField> CreateLabel(std::string text, const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode) {
    // Goes through the overload without a text, so both kinds of label get the same style and line
    // breaking.
    auto label = CreateLabel(withStyle, lineBreakMode);
    label->setStringValue(std::move(text));
    return label;
}

Ref<BRXLabel> CreateLabelBR(std::optional<std::string> text, const BRXFontSettings& withStyle) {
    auto label = makeStyledLabel<BRXLabel>(withStyle);
    // An absent text is handed on as absent, not turned into an empty string.
    label->setString(std::move(text));
    label->setLineFragmentPadding(4);
    return label;
}

Ref<BRXInteractiveLabel> CreateInteractiveLabel(const BRXFontSettings& withStyle, NSLineBreakMode lineBreakMode) {
    auto label = makeStyledLabel<BRXInteractiveLabel>(withStyle);
    label->setLineBreakMode(lineBreakMode);
    return label;
}

Ref<NSView> createRibbon(std::string text, const BRXFontSettings& font, const NSColor& color,
                         std::optional<BRXCornerSettings> corner, const NSEdgeInsets& insents) {
    const auto ribbon = make<BRXFillView>(BRXFillView::Settings{.background = color, .corner = corner});
    // The insets lie between the text and the edge of the fill. The fill is the outer view, so it
    // is the one that callers get and place.
    emplaceContentView(*ribbon, CreateLabel(std::move(text), font, NSLineBreakMode::byWordWrapping), true, insents);
    return ribbon;
}

Ref<BRXStatusView> createStatusView(StatusViewSeverities severity, BRXStatusView::SecondaryType style,
                                    BRXStatusView::Layout layout, std::optional<CGFloat> size) {
    auto view = make<BRXStatusView>(severity);
    view->apply(style, layout, BRXStatusView::ColorScheme::colored);
    // Without a size no constraint is added, and the surrounding layout has to determine the
    // measures.
    if (size)
        addSizeConstraints(*view, *size);
    return view;
}

Ref<BRXStatusView> createStatusView(StatusViewSeverities severity, BRXStatusView::SecondaryType style, CGFloat size) {
    using enum BRXStatusView::Layout;
    // The limits are inclusive: 20 is small, 21 and 32 are medium, 33 is large. The size is also
    // passed on, so the view is constrained to it whichever layout is chosen.
    return createStatusView(severity, style, size <= 20 ? small : size <= 32 ? medium : large, size);
}

Ref<BRXStatusView> createDefaultRowStatusView(NotificationSeverity severity, CGFloat size) {
    return createStatusView(statusSeverity(severity), BRXStatusView::SecondaryType::filled, size);
}

Ref<BRXLinearProgressView> createMeter(int forSeverity) {
    auto meter = make<BRXLinearProgressView>();
    meter->setProgressLine(meterLine(NSColor::white()));
    meter->setBackgroundLine(meterLine(brx::on(base, BRXThemeColorOpacity::light)));
    meter->setProgressGradient(RVOStyleGuide::AlertDetailItem::progressGradient());
    // Dividing by 3.0 keeps the fraction: severity 2 gives about 0.67 and lights two of the three
    // dashes, where integer division would give 0. The value isn't clamped here, so callers should
    // stay within 0 to 3.
    meter->setProgress(forSeverity / 3.0);
    meter->setAccessibilityLabel(AccessibilityTexts::Severity());
    return meter;
}

Ref<NSView> createBulletPoint(NotificationSeverity severity, std::string text, BRXThemeColorOpacity transparency) {
    const auto label = CreateLabel(std::move(text), {BRXBrandFont::body1, base, NSTextAlignment::natural, transparency},
                                   NSLineBreakMode::byWordWrapping);
    // Replaces the stronger priority that CreateLabel has just set, so it has to follow that call.
    // In a narrow row the text then yields and wraps early.
    label->setContentCompressionResistancePriority(NSLayoutPriority::defaultLow, horizontal);
    // A line of the text is as high as the mark, so the same inset keeps the two level.
    constexpr CGFloat topInset = 4;
    label->setTextInsets({.top = topInset});
    const auto mark = createDefaultRowStatusView(severity, 20);
    const auto stack = HStack({.spacing = 8,
                               .alignment = NSLayoutAttribute::top,
                               .views = {mark, label},
                               .gravity = NSStackViewGravity::leading});
    // The label moves its text down by an inset of its own; the mark gets the same distance from
    // this constraint. It can be activated only now that the stack holds the mark, since both ends
    // need a common ancestor.
    activate(mark->topAnchor() == stack->topAnchor() + topInset);
    return stack;
}

Ref<NSStackView> createWarningCardStack(ProductFeatureStatusInfoPlacement placement) {
    auto stack = VStack({.spacing = 24, .alignment = HorizontalAlignment::natural, .gravity = NSStackViewGravity::top});
    // Only limits are set: the layout picks a width from 300 up to 600 for `detail`, or up to 488
    // for `preview`.
    NSLayoutConstraint::activate({stack->widthAnchor() >= 300, stack->widthAnchor() <= maximumCardWidth(placement)});
    return stack;
}

Ref<BRXStackButton> CreateToolTipButton(const BRXAccessibilityIdentifier& identifier, std::optional<int> size,
                                        std::optional<NSColor> color) {
    // One measure serves the button's width, its height and the icon, so the mark fills the
    // button.
    const CGFloat side = size.value_or(16);
    auto button = make<BRXStackButton>();
    setupAsTooltipButton(*button, Control::Style::plain, Control::Kind::arbitrary);
    // Required hugging keeps a roomy container from stretching the button beyond its content.
    button->style().apply(BRXStackButton::Arrangement{.huggingHorizontalPriority = NSLayoutPriority::required,
                                                      .huggingVerticalPriority = NSLayoutPriority::required});
    button->style().apply(BRXStackButton::Dimensions{.width = side, .height = side});

    // A given colour fills the first of the three state slots and leaves the other two unset.
    // Without one, the kit's defaults for a plain control apply.
    const auto colors = color ? BRXStatefulSettings<NSColor>(*color, std::nullopt, std::nullopt)
                              : BRXComponentTypeSettings::Control::defaultForeground(Control::Style::plain, base);
    button->setContent({BRXStackContentWrapper::image(vectorImages::ic_24_info().withSize(side), colors)});
    button->setAccessibilityIdentifier(identifier.rawValue);
    return button;
}

Ref<BRXTextButton> textButtonWithArrow(Control::Style style, Control::Size size, CGSize imageSize,
                                       const BRXAccessibilityIdentifier& accessibilityId) {
    auto button = make<BRXTextButton>(BRXTextButton::Settings{
        .content = {BRXStackContentWrapper::label(""), BRXStackContentWrapper::image(forwardArrow(imageSize))},
        .style = style,
        .size = size,
        .accessibilityId = accessibilityId,
    });
    // NSEdgeInsets lists top, left, bottom and right, so this is 32 on the left and 24 on the
    // right, with 8 between label and arrow.
    button->style().apply(
        BRXStackButton::Arrangement{.stackPaddings = NSEdgeInsets{0, 32, 0, 24}, .contentSpacing = 8});
    return button;
}

Ref<BRXTextButton> textButtonWithAccentArrow(Control::Size size, CGSize imageSize,
                                             const BRXStatefulSettings<BRXFontSettings>& fontSettings,
                                             const BRXAccessibilityIdentifier& accessibilityId) {
    // The accent colour is given both to the image and to its wrapper. The label takes its fonts
    // from `fontSettings`, state by state.
    auto button = make<BRXTextButton>(BRXTextButton::Settings{
        .content = {BRXStackContentWrapper::label("", fontSettings),
                    BRXStackContentWrapper::image(forwardArrow(imageSize).withColor(brx::accent()), brx::accent())},
        .style = Control::Style::plain,
        .size = size,
        .accessibilityId = accessibilityId,
    });
    // Sets no content spacing, unlike textButtonWithArrow, so the button keeps the spacing it
    // already has.
    button->style().apply(BRXStackButton::Arrangement{.stackPaddings = NSEdgeInsets{0, 16, 0, 12}});
    // The ground is clear in the first state and grows stronger over the other two.
    const BRXStatefulSettings<NSColor> washes(NSColor::clear(), brx::on(base, BRXThemeColorOpacity::extraLight),
                                              brx::on(base, BRXThemeColorOpacity::light));
    button->style().apply({.background = washes});
    return button;
}

Ref<BRXAnimatedToggleButton> createFeatureToogle() {
    using namespace accessibilityIdentifiers;
    auto toggle = make<BRXAnimatedToggleButton>();
    // Goes together with `apply` in ControlStates.h, whose setBusy(false) ends the busy state once
    // the component's state is known.
    toggle->useBusyStates = true;
    toggle->setAccessibilityHelp(localizedText("toggle_btn", "Press to enable or disable feature."));
    toggle->setAccessibilityIdentifier(action(ActionType::onOffSwitch, Role::switch_).rawValue);
    // The size is fixed here, so callers should constrain only the position.
    addExactConstraints(*toggle, 58, 32);
    return toggle;
}

Ref<BRXStatefulImageView> createForwardArrow24() {
    return make<BRXStatefulImageView>(vectorImages::ic_24_arrow_forward());
}

BRXAssetSettings CreateDefaultRowDeleteAssets() {
    // These are settings for a button, not a view: one close icon, whose opacity varies with the
    // button's state.
    return {.assets = {images::vector(vectorImages::ic_24_close())}, .opacity = statefulSettings::basicImageButton()};
}

// Shared by startActivity, which starts the spinner itself after showing it, and by
// progressViewForTextButton.
Ref<BRXCircularProgressView> CreateSmallSpinner() {
    auto spinner = make<BRXCircularProgressView>();
    spinner->apply(BRXComponentType::BRXCircularProgressView::small, constraintDimensions::allCases);
    return spinner;
}

Ref<BRXCircularProgressView> progressViewForTextButton() {
    auto spinner = CreateSmallSpinner();
    spinner->setBackgroundBorder({{.color = brx::on(base, BRXThemeColorOpacity::light), .width = 1.5}});
    spinner->startAnimating();
    return spinner;
}

} // namespace ORVViewFactory

// Critical becomes failure, and the three cases above it keep their names. Success and neutral
// leave the switch for the last return. Without a default case, a compiler can warn about a new
// severity that isn't handled; until it is, it would show as success.
ORVViewFactory::StatusViewSeverities statusSeverity(NotificationSeverity severity) {
    using Status = ORVViewFactory::StatusViewSeverities;
    switch (severity) {
    case NotificationSeverity::info: return Status::info;
    case NotificationSeverity::attention: return Status::attention;
    case NotificationSeverity::warning: return Status::warning;
    case NotificationSeverity::critical: return Status::failure;
    case NotificationSeverity::success:
    case NotificationSeverity::neutral: break;
    }
    return Status::success;
}

} // namespace orvane

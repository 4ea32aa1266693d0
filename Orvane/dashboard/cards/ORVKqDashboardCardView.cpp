/*
 * Lays out a column of texts and buttons beside a fixed-size illustration, and fills both from a
 * message. The constructor arranges the views once; setup() may then run for message after
 * message, and it overwrites the title, subtitle, button titles, second button's visibility and
 * picture each time. The header label is left to the host.
 */
#include "Orvane/dashboard/cards/ORVKqDashboardCardView.h"

#include "Orvane/foundation/images/ImageAssets.h"
#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

namespace Control = BRXComponentType::Control;

constexpr CGFloat buttonsLimit = 367;
// The text column takes up changes in the card's width, since the picture and the gap are fixed.
// Besides the leading padding the card needs 367 + 42 + 416 = 825 points at least, and can fill
// 560 + 42 + 416 = 1018 at most.
constexpr CGFloat textMinimumWidth = 367;
constexpr CGFloat textMaximumWidth = 560;
constexpr CGFloat imageSpacing = 42;

Ref<BRXTextField> makeHeaderLabel() {
    const BRXFontSettings font =
        BRXFontSettings(BRXBrandFont::h6, BRXThemeColorBase::background)
            .with({.type = BRXFontManager::FontTypes::bold, .alignment = NSTextAlignment::natural});
    return ORVViewFactory::CreateLabel(font, NSLineBreakMode::byWordWrapping);
}

UnderlineHighlight underlineHighlight(IPMTitleHighlight highlight) {
    switch (highlight) {
    case IPMTitleHighlight::positive: return UnderlineHighlight::positive;
    case IPMTitleHighlight::neutral: return UnderlineHighlight::neutral;
    case IPMTitleHighlight::negative: break;
    }
    // Serves the negative case, which breaks out of the switch, and any value outside the
    // enumerators.
    return UnderlineHighlight::negative;
}

} // namespace

ORVKqDashboardCardView::ORVKqDashboardCardView(const CGRect& frame)
    : NSView(frame), headerLabel_(makeHeaderLabel()), titleField_(makeHighlightLabel(BRXBrandFont::h1)),
      subtitleField_(makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::natural)),
      primaryButton_(makeStackButton<BRXStackButton>(Control::Style::primary, Control::Size::extraLarge)),
      secondaryButton_(ORVViewFactory::textButtonWithAccentArrow(
          Control::Size::extraLarge, {18, 18},
          BRXFontSettings(BRXBrandFont::buttonSmall, BRXThemeColorBase::background, NSTextAlignment::center),
          BRXAccessibilityIdentifier())) {
    setupLayout();
}

// Called at construction and again from setup(), so the text is looked up and uppercased anew with
// every message.
void ORVKqDashboardCardView::setSecondaryButtonTitle() {
    secondaryButton_->setTitle(localizedUppercase(SharedTexts::NotNow()));
}

void ORVKqDashboardCardView::setupLayout() {
    setSecondaryButtonTitle();
    const auto buttons = DStack({
        .preferredOrientation = NSUserInterfaceLayoutOrientation::horizontal,
        .limit = buttonsLimit,
        .spacing = OrientationPair<CGFloat>{24, 12},
        .views = {primaryButton_, secondaryButton_},
        .gravity = NSStackViewGravity::leading,
    });
    const auto texts = VStack({
        .spacing = 8,
        .alignment = HorizontalAlignment::natural,
        .views = {headerLabel_, titleField_, subtitleField_, buttons},
    });
    texts->setCustomSpacing(24, *subtitleField_);
    // Just below the priority at which a window holds its size, so a long text wraps instead of
    // pushing the window wider.
    for (NSView* label : std::initializer_list<NSView*>{headerLabel_.get(), titleField_.get(), subtitleField_.get()})
        label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow - 1,
                                                       NSUserInterfaceLayoutOrientation::horizontal);
    // Stays hidden until setup() gets a message that shows it.
    secondaryButton_->setHidden(true);
    addSizeConstraints(*imageView_, imageSize.width, imageSize.height);

    // Both views must be in the hierarchy before the constraints are activated, as these need a
    // common ancestor.
    addAutolayoutSubviews(*this, {texts, imageView_});
    NSLayoutConstraint::activate({
        texts->leadingAnchor() == leadingAnchor() + ORVLayoutConstants::ScreenLeadingPadding,
        texts->centerYAnchor() == centerYAnchor(),
        texts->topAnchor() <= topAnchor(),
        texts->bottomAnchor() >= bottomAnchor(),
        texts->widthAnchor() >= textMinimumWidth,
        texts->widthAnchor() <= textMaximumWidth,
        imageView_->leadingAnchor() == texts->trailingAnchor() + imageSpacing,
        imageView_->trailingAnchor() == trailingAnchor(),
        imageView_->centerYAnchor() == centerYAnchor(),
        widthAnchor() <= ORVLayoutConstants::ContentMaxWidth,
    });
}

void ORVKqDashboardCardView::setTitle(std::string title, UnderlineHighlight highlight) {
    // The marked-up string goes in first, because the highlighting step is given only the label
    // and works on the text it holds.
    titleField_->setString(std::move(title));
    // The namespace is spelled out because the parameter of the same name hides the function.
    orvane::highlight(*titleField_, BRXBrandFont::h1, color(highlight), std::nullopt, HorizontalAlignment::natural);
}

void ORVKqDashboardCardView::setup(const MetadataProtocol& from) {
    setTitle(from.title(), underlineHighlight(from.titleHighlight()));
    subtitleField_->setStringValue(from.subtitle());
    primaryButton_->setTitle(from.callToAction().title);
    setSecondaryButtonTitle();
    // The message says whether to show the button while the view takes whether to hide it, hence
    // the negation. It is set either way, so a later message can hide the button again.
    secondaryButton_->setHidden(!from.showsSecondaryButton());
    const std::optional<std::string> illustration = from.illustrationName();
    // A message that names no illustration sets a null image, which removes the picture of the
    // message before it.
    imageView_->setImage(illustration ? illustrationImage(*illustration) : nullptr);
}

} // namespace orvane

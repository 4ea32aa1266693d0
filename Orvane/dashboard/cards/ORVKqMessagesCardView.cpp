/*
 * Arranges a doodle, an icon, a badge, two texts and a button in one row on a tile. The
 * constructor fixes the layout; the setters can be called again later to change the contents.
 * setIcon() keeps three things in step for a given badge: which doodle is drawn, which mark lies
 * over the icon, and what a screen reader hears with the title.
 */
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"

#include "Orvane/artwork/DecorativeImages.h"
#include "Orvane/dashboard/cards/BadgeHolder.h"
#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

ORVKqMessagesCardView::ORVKqMessagesCardView(const CGRect& frame)
    : BRXFillView(frame), titleLabel_(makeWrappingLabel(BRXBrandFont::h3, NSTextAlignment::natural)),
      subtitleLabel_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural)),
      button_(makeStackButton<BRXTextButton>(BRXComponentType::Control::Style::secondary,
                                             BRXComponentType::Control::Size::large)),
      iconBadgeView_(makeBadgeHolder()) {
    setupLayout();
}

void ORVKqMessagesCardView::setupLayout() {
    style().apply({.background = BRXFill::color(brx::surface()),
                   .corner = BRXComponentTypeSettings::BRXStackButton::corner(BRXComponentType::Control::Style::tile),
                   .shadow = BRXStyleGuide::Shadow::tileNormal()});
    illustrationView_->setImageScaling(NSImageScaling::scaleProportionallyUpOrDown);
    const auto texts = VStack({.spacing = 4,
                               .alignment = HorizontalAlignment::natural,
                               .views = {titleLabel_, subtitleLabel_},
                               .gravity = NSStackViewGravity::top});
    // The order is also the drawing order: the icon lies over the doodle, and the badge over the
    // icon. The views have to be added before the constraints that relate them are activated.
    addAutolayoutSubviews(*this, {illustrationView_, iconImageView_, iconBadgeView_, texts, button_});
    // Along the row the doodle spans 16 to 114 points and the texts start at 130. The 48-point
    // icon is centred on the doodle, so it spans 41 to 89, and the badge holder ends 2 points
    // beyond it at 91. The gap between texts and button is a minimum of 16 and takes up the spare
    // width. The texts keep at least 8 points above and below, so the height given to the card
    // must be at least theirs plus 16.
    NSLayoutConstraint::activate({
        illustrationView_->leadingAnchor() == leadingAnchor() + 16,
        illustrationView_->centerYAnchor() == centerYAnchor(),
        illustrationView_->widthAnchor() == 98,
        illustrationView_->heightAnchor() == 84,
        iconImageView_->heightAnchor() == 48,
        iconImageView_->widthAnchor() == 48,
        iconImageView_->centerYAnchor() == illustrationView_->centerYAnchor(),
        iconImageView_->centerXAnchor() == illustrationView_->centerXAnchor(),
        iconBadgeView_->widthAnchor() == 20,
        iconBadgeView_->heightAnchor() == 20,
        iconBadgeView_->trailingAnchor() == iconImageView_->trailingAnchor() + 2,
        iconBadgeView_->bottomAnchor() == iconImageView_->bottomAnchor() + 2,
        texts->topAnchor() >= topAnchor() + 8,
        texts->bottomAnchor() <= bottomAnchor() - 8,
        texts->centerYAnchor() == centerYAnchor(),
        texts->leadingAnchor() == illustrationView_->trailingAnchor() + 16,
        button_->centerYAnchor() == centerYAnchor(),
        button_->leadingAnchor() >= texts->trailingAnchor() + 16,
        button_->trailingAnchor() == trailingAnchor() - 24,
    });
}

void ORVKqMessagesCardView::setTitle(const std::string& title) {
    // The string has to be set before the highlighting, which receives the label and not the text.
    titleLabel_->setStringValue(title);
    highlight(*titleLabel_,
              BRXFontSettings(BRXBrandFont::h3, BRXThemeColorBase::background, NSTextAlignment::center,
                              BRXThemeColorOpacity::primary),
              std::nullopt, HorizontalAlignment::natural);
}

void ORVKqMessagesCardView::setIcon(Ref<NSImage> image, Badge badge) {
    illustrationView_->setImage(images::vector(badge == Badge::none ? vectorImages::alertDoodleRegular()
                                                                    : vectorImages::alertDoodleCritical()));
    if (badge == Badge::none) {
        // Without this, a card that had a badge before would keep showing its mark.
        removeSubviews(*iconBadgeView_);
    } else {
        // The names are shifted against each other: a critical badge uses the status view's
        // warning state, and a warning badge its attention state.
        const auto state = badge == Badge::critical ? BRXStatusView::State::warning : BRXStatusView::State::attention;
        // The 24-point mark is larger than its 20-point holder, and so is centred on it.
        emplaceContentView(*iconBadgeView_,
                           ORVViewFactory::createStatusView(state, BRXStatusView::SecondaryType::filled,
                                                            BRXStatusView::Layout::medium, 24),
                           true);
    }
    iconImageView_->setImage(std::move(image));
    // The title names the card to a reader, and what the badge tells goes with it.
    titleLabel_->setAccessibilityHelp(badge == Badge::critical  ? AccessibilityTexts::SeverityCritical()
                                      : badge == Badge::warning ? AccessibilityTexts::SeverityWarning()
                                                                : std::string());
}

} // namespace orvane

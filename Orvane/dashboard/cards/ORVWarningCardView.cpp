/*
 * Builds a card that is itself a button and also holds a smaller button, with an icon on a round
 * background, a badge, a title and a subtitle. The constructor arranges the views, and setIcon()
 * later changes the icon and badge and remembers the badge for the accessibility text. To a screen
 * reader the card is either a group with children or one single button, and a press goes to the
 * card's own action first and to the inner button otherwise.
 */
#include "Orvane/dashboard/cards/ORVWarningCardView.h"

#include "Orvane/dashboard/cards/BadgeHolder.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

constexpr auto tile = BRXComponentType::Control::Style::tile;

} // namespace

ORVWarningCardView::ORVWarningCardView(const CGRect& frame)
    : BRXSimpleButton(frame),
      iconBackgroundView_(make<BRXFillView>(BRXFillView::Settings{.background = BRXFill::color(brx::main())})),
      iconBadgeView_(makeBadgeHolder()), title_(makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::natural)),
      subtitle_(ORVViewFactory::CreateLabel(
          BRXFontSettings(BRXBrandFont::body2, brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary),
                          NSTextAlignment::natural),
          NSLineBreakMode::byWordWrapping)),
      actionContainer_(
          HStack({.spacing = 0, .alignment = NSLayoutAttribute::top, .gravity = NSStackViewGravity::leading})),
      button_(makeStackButton<BRXTextButton>(BRXComponentType::Control::Style::primary,
                                             BRXComponentType::Control::Size::medium)),
      titlesStack_(
          VStack({.spacing = 4, .alignment = HorizontalAlignment::natural, .gravity = NSStackViewGravity::top})) {
    // The two stacks are still empty here; setupLayout() puts the labels and the button into them.
    setupLayout();
}

void ORVWarningCardView::setupLayout() {
    // The card starts disabled and without full keyboard focus. Both settings are made on the
    // card, not on the button inside it.
    setEnabled(false);
    focus().enableFullKeyboardFocus = false;
    style().apply(tile);
    style().apply(Look{.corner = BRXComponentTypeSettings::BRXStackButton::corner(tile)});
    emplaceContentView(*iconBackgroundView_, iconImageView_, true);
    iconBackgroundView_->style().apply({.corner = BRXCornerSettings::round()});
    actionContainer_->addView(button_, NSStackViewGravity::center);
    // The order of the list is the order in the stack, title above subtitle. Required vertical
    // hugging keeps the labels at the height of their text when the card is taller, and low
    // horizontal hugging lets them widen.
    for (const auto& label : {title_, subtitle_}) {
        label->setContentHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::vertical);
        label->setContentHuggingPriority(NSLayoutPriority::defaultLow, NSUserInterfaceLayoutOrientation::horizontal);
        titlesStack_->addView(label, NSStackViewGravity::center);
    }
    addSizeConstraints(*iconBadgeView_, 20);
    addAutolayoutSubviews(*this, {iconBackgroundView_, iconBadgeView_, titlesStack_, actionContainer_});
    // The titles are pinned 12 points from the top and 16 from the bottom, so they drive the
    // height: the card grows once they need more than 80 - 28 = 52 points. Badge and titles hang
    // on the icon and not on its 40-point background. A 24-point icon centred there spans 30 to
    // 54, so the badge holder ends at 56 and the titles start at 68.
    NSLayoutConstraint::activate({
        widthAnchor() >= 300,
        heightAnchor() >= 80,
        titlesStack_->topAnchor() == topAnchor() + 12,
        titlesStack_->bottomAnchor() == bottomAnchor() - 16,
        actionContainer_->centerYAnchor() == centerYAnchor(),
        actionContainer_->leadingAnchor() >= titlesStack_->trailingAnchor() + 8,
        actionContainer_->trailingAnchor() == trailingAnchor() - 24,
        iconBackgroundView_->widthAnchor() == 40,
        iconBackgroundView_->heightAnchor() == 40,
        iconBackgroundView_->centerYAnchor() == centerYAnchor(),
        iconBackgroundView_->leadingAnchor() == leadingAnchor() + 22,
        iconBadgeView_->trailingAnchor() == iconImageView_->trailingAnchor() + 2,
        iconBadgeView_->bottomAnchor() == iconImageView_->bottomAnchor() + 2,
        titlesStack_->leadingAnchor() == iconImageView_->trailingAnchor() + 14,
    });
}

void ORVWarningCardView::setIcon(const BRXVectorImage& vector, Badge badge) {
    // As many copies of one colour as the image has colours, so a three-colour icon is drawn in a
    // single colour that suits the main-coloured background.
    const BRXVectorImage::Colors colors(vector.colors().size(), brx::on(BRXThemeColorBase::main));
    iconImageView_->setVectorImage(vector.withColors(colors));
    // Stored before the early return, because accessibilityHelp() reads it and must also learn
    // that the badge is gone.
    badge_ = badge;
    if (badge == Badge::none) {
        removeSubviews(*iconBadgeView_);
        return;
    }
    // A warning gets a 16-point mark, which leaves 2 points free on each side of the holder; a
    // critical badge gets a 24-point one, which reaches 2 points past it. The status view's own
    // state names differ: its warning state stands for critical here.
    const bool isWarning = badge == Badge::warning;
    // A mark of another size than the 20-point holder is centred on it.
    emplaceContentView(
        *iconBadgeView_,
        ORVViewFactory::createStatusView(isWarning ? BRXStatusView::State::attention : BRXStatusView::State::warning,
                                         BRXStatusView::SecondaryType::filled,
                                         isWarning ? BRXStatusView::Layout::small : BRXStatusView::Layout::medium,
                                         isWarning ? 16 : 24),
        true);
}

std::string ORVWarningCardView::accessibilityLabel() const {
    return title_->stringValue();
}

std::string ORVWarningCardView::accessibilityHelp() const {
    const std::string mark = badge_ == Badge::warning    ? AccessibilityTexts::SeverityWarning()
                             : badge_ == Badge::critical ? AccessibilityTexts::SeverityCritical()
                                                         : std::string();
    const std::string subtitle = subtitle_->stringValue();
    // The separator appears only between two non-empty parts. A warning badge with the subtitle
    // "Update now" reads as "Warning. Update now"; with either part empty, the sum is just the
    // other one.
    return mark.empty() || subtitle.empty() ? mark + subtitle : mark + ". " + subtitle;
}

// Must agree with accessibilityChildren(), which tests the same condition: a group has to expose
// its children, while a button stands for the whole card and lists none.
NSAccessibilityRole ORVWarningCardView::accessibilityRole() const {
    return hasActions() ? NSAccessibilityRole::group : NSAccessibilityRole::button;
}

NSAccessibility::Elements ORVWarningCardView::accessibilityChildren() const {
    return hasActions() ? NSView::defaultAccessibilityChildren() : Elements{};
}

// The card's own action wins even when the inner button is present. The button counts only while
// it sits in a view, as it does from construction until it is taken out. The result is false when
// there is neither, which tells the caller that nothing was pressed.
bool ORVWarningCardView::accessibilityPerformPress() {
    if (actionBlock) {
        performUserAction();
        return true;
    }
    if (button_->superview()) {
        button_->performUserAction();
        return true;
    }
    return false;
}

} // namespace orvane

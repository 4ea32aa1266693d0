/*
 * Builds a notification card in one of three arrangements and lets the host fill it afterwards.
 * The constructor picks the arrangement for good, as layout and placement are constant, and
 * installs the constraints at once. Icons, illustrations and severity marks all end up in the same
 * placeholder, while the badge is a sibling pinned to that placeholder's corner. The link and the
 * tag are made on demand and only in the big layout. The look and the spoken name are set apart,
 * so a change of severity needs both apply() and updateAccessibility().
 */
#include "Orvane/dashboard/cards/RVOCardView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/images/ImageAssets.h"
#include "Orvane/foundation/labels/Links.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

namespace orvane {
namespace {

constexpr auto vertical = NSUserInterfaceLayoutOrientation::vertical;
constexpr auto horizontal = NSUserInterfaceLayoutOrientation::horizontal;

BRXStatusView::State markState(IconBadgeType::Mark mark) {
    switch (mark) {
    case IconBadgeType::Mark::warning: return BRXStatusView::State::warning;
    case IconBadgeType::Mark::attention: return BRXStatusView::State::attention;
    case IconBadgeType::Mark::success: return BRXStatusView::State::success;
    }
    // Reached only by a value outside the enumerators. Having no default case lets the compiler
    // point out a mark that is added but not handled.
    return BRXStatusView::State::success;
}

std::string cardName(NotificationSeverity severity) {
    using enum NotificationSeverity;
    switch (severity) {
    case success: return AccessibilityTexts::SuccessNotification();
    case info:
    case neutral: return AccessibilityTexts::Notification();
    // The spoken names do not follow the enumerators: attention is read as a warning, while
    // warning and critical are both read as an alert.
    case attention: return AccessibilityTexts::WarningNotification();
    case warning:
    case critical: return AccessibilityTexts::AlertNotification();
    }
    return AccessibilityTexts::Notification();
}

} // namespace

RVOCardView::RVOCardView(NotificationLayout layout, NotificationAreaFeedItemPlacement placement,
                         const std::string& cardId)
    : labelsStack_(VStack({.spacing = 8, .alignment = HorizontalAlignment::natural})),
      titleLabel_(makeWrappingLabel(BRXBrandFont::h3, NSTextAlignment::natural)),
      descriptionLabel_(makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural)),
      iconPlaceholder_(views::make()), layout_(layout), placement_(placement) {
    setLayerMaskToBounds(*iconBadgeView_, false);
    // For a cardId of "a" the card becomes "ntf.a", and the button's identifier is derived from
    // "a.main".
    setAccessibilityIdentifier("ntf." + cardId);
    actionButton_->setAccessibilityIdentifier(
        accessibilityIdentifiers::action(cardId + ".main", accessibilityIdentifiers::Role::button).rawValue);
    setupNewLayout();
}

// The button's block looks up the card's actionBlock at the time of the click, so the host may set
// or replace it long after construction.
void RVOCardView::setupNewLayout() {
    // The card may go while the host still holds the button.
    actionButton_->actionBlock =
        weakly(this, [this](BRXStatefulView& button) { invokeCallback(*this, actionBlock, button); });
    using enum BRXComponentType::Control::Style;
    actionButton_->apply(placement_ == NotificationAreaFeedItemPlacement::card ? secondary : primary,
                         BRXComponentType::Control::Size::medium);
    buttonStack_->addView(actionButton_, NSStackViewGravity::center);
    for (const auto& label : {titleLabel_, descriptionLabel_}) {
        label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
        // Keeps the labels at the height of their text when there is vertical room to spare.
        label->setContentHuggingPriority(NSLayoutPriority::defaultHigh, vertical);
    }
    // Replaces the spacing of 8 that the stack was made with.
    labelsStack_->setSpacing(4);
    labelsStack_->addView(titleLabel_, NSStackViewGravity::center);
    labelsStack_->addView(descriptionLabel_, NSStackViewGravity::center);
    switch (layout_) {
    case NotificationLayout::big: setupBig(false); break;
    case NotificationLayout::bigWithIllu: setupBig(true); break;
    case NotificationLayout::small: setupSmall(); break;
    }
}

void RVOCardView::setupBig(bool withIllu) {
    // Later subviews are drawn over earlier ones, so the strip comes before the icon and the badge
    // comes last.
    addAutolayoutSubviews(*this, {labelsStack_, buttonStack_, background_, iconPlaceholder_, iconBadgeView_});
    buttonStack_->setOrientation(vertical);
    buttonStack_->setSpacing(8);
    if (withIllu)
        addSizeConstraints(*iconPlaceholder_, 416, 312);
    else
        addSizeConstraints(*iconPlaceholder_, 72);
    addSizeConstraints(*iconBadgeView_, badgeSize());
    background_->setImage(image(SharedImageAssets::ilMClear));
    // Kept in a member because addDontShowAgainLink() has to switch it off.
    buttonStackBottom_ = buttonStack_->bottomAnchor() == bottomAnchor() - 32;
    // The strip's height follows the card's width: a card 480 wide has a strip 160 high, the
    // 72-point icon runs from 44 to 116 inside it, and the texts start at 160.
    NSLayoutConstraint::activate({
        background_->leadingAnchor() == leadingAnchor(),
        background_->topAnchor() == topAnchor(),
        background_->trailingAnchor() == trailingAnchor(),
        background_->heightAnchor() == background_->widthAnchor() * (1.0 / 3),
        iconPlaceholder_->centerXAnchor() == background_->centerXAnchor(),
        iconPlaceholder_->centerYAnchor() == background_->centerYAnchor(),
        labelsStack_->topAnchor() == background_->bottomAnchor() + (withIllu ? 8 : 0),
        labelsStack_->leadingAnchor() == leadingAnchor() + 24,
        labelsStack_->trailingAnchor() == trailingAnchor() - 24,
        buttonStack_->topAnchor() == labelsStack_->bottomAnchor() + 24,
        buttonStack_->leadingAnchor() == labelsStack_->leadingAnchor(),
        buttonStack_->trailingAnchor() == labelsStack_->trailingAnchor(),
        buttonStackBottom_,
    });
    // Both sides of the stack are tied to the texts' sides, so hugging at required priority makes
    // the button widen to them rather than leave gaps beside it.
    buttonStack_->setHuggingPriority(NSLayoutPriority::required, horizontal);
    // Pinned to the placeholder and not to its content, so the badge stays put when the icon
    // changes or is smaller than its place.
    pin(*iconBadgeView_, *iconPlaceholder_,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::bottom});
}

// Leaves the background strip out of the card and buttonStackBottom_ null. Code that uses that
// constraint must therefore check for the big layout first, as addDontShowAgainLink() does.
void RVOCardView::setupSmall() {
    addAutolayoutSubviews(*this, {labelsStack_, buttonStack_, iconPlaceholder_, iconBadgeView_});
    buttonStack_->setOrientation(horizontal);
    buttonStack_->setSpacing(8);
    addSizeConstraints(*iconPlaceholder_, 48);
    addSizeConstraints(*iconBadgeView_, badgeSize());
    // Here the labels are tied to the card directly, although they are still arranged in
    // labelsStack_. The gap of 4 between them equals the stack's spacing, and the two should stay
    // equal. A title of 20, a description of 32 and a button of 28 give a height of 16 + 20 + 4 +
    // 32 + 16 + 28 + 24 = 140.
    NSLayoutConstraint::activate({
        titleLabel_->topAnchor() == topAnchor() + 16,
        titleLabel_->leadingAnchor() == leadingAnchor() + 24,
        titleLabel_->trailingAnchor() == iconPlaceholder_->leadingAnchor() - 8,
        iconPlaceholder_->topAnchor() == titleLabel_->topAnchor(),
        iconPlaceholder_->trailingAnchor() == trailingAnchor() - 16,
        descriptionLabel_->topAnchor() == titleLabel_->bottomAnchor() + 4,
        descriptionLabel_->leadingAnchor() == titleLabel_->leadingAnchor(),
        descriptionLabel_->trailingAnchor() == titleLabel_->trailingAnchor(),
        buttonStack_->topAnchor() == descriptionLabel_->bottomAnchor() + 16,
        buttonStack_->leadingAnchor() == titleLabel_->leadingAnchor(),
        buttonStack_->bottomAnchor() == bottomAnchor() - 24,
    });
    pin(*iconBadgeView_, *iconPlaceholder_,
        {.horizontal = HorizontalAlignment::invertedNatural, .vertical = NSLayoutAttribute::bottom});
}

void RVOCardView::apply(NotificationSeverity severity) {
    using enum NotificationSeverity;
    switch (severity) {
    case success: setMark(BRXStatusView::State::success); break;
    // The info icon is drawn at 48 points with no padding, unlike the other severities, whose
    // marks are 38-point status views.
    case info: setImage(images::vector(vectorImages::ic_24_info().withSize(48)), NSEdgeInsets{}); break;
    case neutral: break;
    case attention: setMark(BRXStatusView::State::attention); break;
    case warning: setMark(BRXStatusView::State::warning); break;
    case critical: setMark(BRXStatusView::State::failure); break;
    }
}

void RVOCardView::setMark(BRXStatusView::State state) {
    // The 38 has to match the square that setStatus() constrains the view to.
    setStatus(ORVViewFactory::createStatusView(state, BRXStatusView::SecondaryType::stroked,
                                               BRXStatusView::Layout::large, 38));
}

void RVOCardView::setImage(Ref<NSImage> image, const NSEdgeInsets& padding) {
    // Goes through the virtual overload for views, so an override of that one also receives plain
    // images.
    setImage(makeImageView(std::move(image)), padding);
}

void RVOCardView::setImage(Ref<NSView> view, const NSEdgeInsets& padding) {
    emplaceContentView(*iconPlaceholder_, std::move(view), true, padding);
}

void RVOCardView::setStatus(Ref<NSView> view) {
    // Adds size constraints to the host's view, which should bring no other fixed size. The square
    // leaves 17 points on each side in a 72-point place and 5 in a 48-point one.
    addSizeConstraints(*view, 38);
    emplaceContentView(*iconPlaceholder_, std::move(view), {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY},
                       true);
}

void RVOCardView::addIconBadge(const IconBadgeType& iconBadge) {
    if (const auto* postponed = std::get_if<IconBadgeType::Postponed>(&iconBadge.value)) {
        const BRXFontSettings font(BRXBrandFont::buttonSmall, brx::on(BRXThemeColorBase::main),
                                   NSTextAlignment::center);
        iconBadgeView_->style().apply({.fontSettings = font.with({.size = 10})});
        iconBadgeView_->style().apply({.backgroundSettings = BRXStatefulSettings<NSColor>(brx::main())});
        iconBadgeView_->setBadgeCount(postponed->count);
        return;
    }
    // Chosen along the same line as badgeSize(): medium goes with 26 points, small with 20.
    const auto layout =
        layout_ == NotificationLayout::big ? BRXStatusView::Layout::medium : BRXStatusView::Layout::small;
    iconBadgeView_->setCustomView(
        ORVViewFactory::createStatusView(markState(std::get<IconBadgeType::Mark>(iconBadge.value)),
                                         BRXStatusView::SecondaryType::filled, layout, badgeSize()));
    // Clears the main colour that an earlier count may have set, which would otherwise show around
    // the mark.
    iconBadgeView_->style().apply({.backgroundSettings = BRXStatefulSettings<NSColor>(NSColor::clear())});
}

void RVOCardView::addDontShowAgainLink(std::function<void(BRXStatefullTextField&)> action) {
    // The first link wins: a later call returns here and drops its action. The layout with an
    // illustration gets no link either.
    if (layout_ != NotificationLayout::big || dontShowAgainLink_)
        return;
    dontShowAgainLink_ = make<BRXStatefullTextField>();
    applyHyperLinkStyle(*dontShowAgainLink_, size(BRXBrandFont::body2));
    dontShowAgainLink_->setTextColor(brx::accent());
    dontShowAgainLink_->setStringValue(SharedTexts::DontShowAgain());
    dontShowAgainLink_->clickCallback = std::move(action);
    // The link must be inside the card before the constraints below are activated, as they need a
    // common ancestor.
    addAutolayoutSubviews(*this, {dontShowAgainLink_});
    // The link takes the button's place above the bottom edge; both there could not be satisfied.
    buttonStackBottom_->setActive(false);
    // The link ends 32 points above the bottom edge, where the button ended before, so the card
    // grows by the gap of 16 and the link's height: a link 16 high adds 32.
    NSLayoutConstraint::activate({
        dontShowAgainLink_->topAnchor() == actionButton_->bottomAnchor() + 16,
        dontShowAgainLink_->centerXAnchor() == actionButton_->centerXAnchor(),
        dontShowAgainLink_->bottomAnchor() == bottomAnchor() - 32,
    });
}

void RVOCardView::addLabel(const std::string& string) {
    // A later call does not change the text of an existing tag; that is done through label().
    if (layout_ != NotificationLayout::big || label_)
        return;
    label_ = make<BRXTextField>();
    label_->setupAsLabel();
    label_->apply(
        BRXFontSettings(BRXBrandFont::buttonSmall, brx::on(BRXThemeColorBase::main), NSTextAlignment::center));
    label_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    // Lets a long text give way sideways and wrap instead of forcing the card wider.
    label_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow, horizontal);
    label_->setStringValue(string);
    const auto tag = make<BRXFillView>(
        BRXFillView::Settings{.background = BRXFill::color(brx::main()), .corner = BRXCornerSettings::radius(4)});
    // The padding makes the tag 16 wider and 8 higher than its text, so a text of 60 by 14 gives a
    // tag of 76 by 22.
    emplaceContentView(*tag, label_, true, {.top = 4, .left = 8, .bottom = 4, .right = 8});
    // The title and description sit in the centre gravity area, so the top area puts the tag above
    // them although it is added last.
    labelsStack_->addView(tag, NSStackViewGravity::top);
    // Applies after the tag only; the title and description stay 4 apart.
    labelsStack_->setCustomSpacing(20, *tag);
}

void RVOCardView::updateAccessibility(NotificationSeverity withSeverity) {
    NSAccessibility::Elements enclosing{titleLabel_, descriptionLabel_};
    // The host can reach the button's stack and take the button out. Without this check a reader
    // would be offered a button that is not in the card.
    if (actionButton_->superview())
        enclosing.emplace_back(actionButton_);
    brx_accessibilityGroup(*this, {.label = cardName(withSeverity), .enclosing = enclosing});
}

bool RVOCardView::canBecomeKeyView() const {
    return BRXStatefulView::canBecomeKeyView() && actionBlock != nullptr;
}

void RVOCardView::updateLayer() {
    // The base runs first, so the corner radius and background set below are the ones that remain.
    BRXStatefulView::updateLayer();
    const bool isCard = placement_ == NotificationAreaFeedItemPlacement::card;
    layer()->setCornerRadius(isCard ? 8 : 0);
    layer()->setBackgroundColor(isCard ? brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light)
                                       : NSColor::clear());
}

} // namespace orvane

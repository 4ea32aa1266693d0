/*
 * Builds the buttons, rows and cards that a sample preview is put together from. Three of the
 * functions return a new view for the caller to place, while the one for buttons adds straight to
 * the preview's footer and reads the next style from what is there. The cards share one fixed
 * width and get no fixed height here, and their buttons are given empty actions.
 */
#include "examples/gallery/samples/dashboard/SamplePreviewParts.h"

#include "Orvane/dashboard/cards/FeatureInfoView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/dashboard/cards/RVOCardView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

/// The most that a preview's card stack allows.
constexpr CGFloat cardWidth = 488;

} // namespace

void addPreviewButton(DashboardPreviewViewBase& preview, std::string title, BRXStackButton::ActionBlock action,
                      BRXAccessibilityIdentifier identifier) {
    using namespace BRXComponentType::Control;
    // Has to be read before the button is added, or the button would count itself and none would
    // be primary. On an empty footer the first call finds no subviews and picks primary; the
    // second finds one and picks secondary.
    const bool isFirst = preview.buttonStack()->arrangedSubviews().empty();
    preview.buttonStack()->addView(make<BRXTextButton>(BRXTextButton::Settings{
                                       .title = std::move(title),
                                       .style = isFirst ? Style::primary : Style::secondary,
                                       .size = Size::large,
                                       .accessibilityId = std::move(identifier),
                                       .action = std::move(action),
                                   }),
                                   NSStackViewGravity::leading);
}

Ref<NSView> sampleFeatureRow(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    const auto row = make<FeatureInfoView>(FeatureInfoView::LayoutStyles::dashboardFeature);
    // The icon takes the colour meant to stand on the main colour, because its container is filled
    // with that colour below. The two have to change together to keep the contrast.
    row->icon()->setImage(images::vector(icon.withColor(brx::on(BRXThemeColorBase::main)).withSize(24)));
    // Without scaling the icon keeps the size of 24 given above, however large its view becomes.
    row->icon()->setImageScaling(NSImageScaling::scaleNone);
    row->iconContainer()->style().apply(
        {.background = BRXFill::color(brx::main()), .corner = BRXCornerSettings::radius(12)});
    row->title()->setStringValue(std::move(title));
    row->subtitle()->setStringValue(std::move(subtitle));
    return row;
}

Ref<NSView> sampleWarningCard(const BRXVectorImage& icon, std::string title, std::string subtitle, std::string button) {
    const auto card = make<ORVWarningCardView>();
    card->title()->setStringValue(std::move(title));
    card->subtitle()->setStringValue(std::move(subtitle));
    card->button()->setTitle(std::move(button));
    card->button()->actionBlock = [](auto&) {};
    card->setIcon(icon, ORVWarningCardView::Badge::warning);
    addExactConstraints(*card, cardWidth, std::nullopt);
    return card;
}

Ref<NSView> sampleTipCard(const std::string& cardId, std::string title, std::string text, std::string button) {
    const auto card = make<RVOCardView>(NotificationLayout::small, NotificationAreaFeedItemPlacement::card, cardId);
    card->titleLabel()->setStringValue(std::move(title));
    card->descriptionLabel()->setStringValue(std::move(text));
    card->actionButton()->setTitle(std::move(button));
    // The look and the accessibility information are set by separate calls, so both need the same
    // severity.
    card->apply(NotificationSeverity::info);
    card->updateAccessibility(NotificationSeverity::info);
    card->actionBlock = [](auto&) {};
    addExactConstraints(*card, cardWidth, std::nullopt);
    return card;
}

} // namespace orvane::gallery

/*
 * Builds a notice from a title row, a message and a button, and constrains them within the view.
 * The constructor makes only the button, so a handler can be attached before there is any layout;
 * `setupLayout` makes the rest. The status has to be set before `setupLayout`, which reads it once
 * through a weak reference and picks one of two arrangements by whether it is still there.
 */
#include "Orvane/screens/window/RestrictedCountryView.h"

#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

constexpr LocalizedText restrictedCountryText{"restricted_country_text",
                                              "Sorry, this product is not supported in your current location."};

constexpr CGFloat logoSize = 55;
constexpr CGFloat messageWidth = 300;

// Word wrapping takes effect once something bounds the label's width, as `messageWidth` does for
// the message. The title has no such width.
Ref<BRXTextField> makeLabel(BRXBrandFont font, std::string text) {
    auto label = make<BRXTextField>();
    label->setupAsLabel();
    label->apply({font, BRXThemeColorBase::background, NSTextAlignment::center, BRXThemeColorOpacity::primary});
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    label->setStringValue(std::move(text));
    return label;
}

} // namespace

RestrictedCountryView::RestrictedCountryView()
    : closeButton_(make<BRXTextButton>(BRXTextButton::Settings{
          .title = localizedUppercase(SharedTexts::Close()),
          .style = BRXComponentType::Control::Style::secondary,
          .size = BRXComponentType::Control::Size::large,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::close,
                                                              accessibilityIdentifiers::Role::button),
          .keyEquivalents = {NSEvent::Key::return_, NSEvent::Key::escape},
      })) {}

// A second call would add another message and title row on top of the first, with their own
// constraints.
void RestrictedCountryView::setupLayout() {
    style().apply({.background = brx::surface()});
    const auto message = makeLabel(BRXBrandFont::body1, restrictedCountryText());

    // The logo and the name come from the application's status. Without it the message stands in their place.
    Ref<NSStackView> titleRow;
    // The lock fails both when no status was set and when its owner has let it go.
    if (const auto status = appStatus_.lock()) {
        const auto name = makeLabel(BRXBrandFont::h1, status->appTitle()->value());
        titleRow = HStack({.spacing = 4,
                           .alignment = NSLayoutAttribute::centerY,
                           .views = {status->appIcon(ApplicationIconPlacements::notice, logoSize), name}});
        addAutolayoutSubviews(*this, {titleRow});
    }
    // Views go in before their constraints are activated, since a constraint between views needs a
    // common ancestor.
    addAutolayoutSubviews(*this, {message, closeButton_});
    NSLayoutConstraint::activate({
        message->centerXAnchor() == centerXAnchor(),
        message->widthAnchor() == messageWidth,
        closeButton_->centerXAnchor() == centerXAnchor(),
        closeButton_->bottomAnchor() == bottomAnchor() - 64,
    });
    // With no row to hang from, the message takes the centre itself; otherwise it would have no
    // vertical position.
    if (!titleRow) {
        activate(message->centerYAnchor() == centerYAnchor());
        return;
    }
    // The row alone is centred, and the message starts 25 points below it, so the two together sit
    // lower than the middle.
    NSLayoutConstraint::activate({
        titleRow->centerXAnchor() == centerXAnchor(),
        titleRow->centerYAnchor() == centerYAnchor(),
        message->topAnchor() == titleRow->bottomAnchor() + 25,
    });
}

} // namespace orvane

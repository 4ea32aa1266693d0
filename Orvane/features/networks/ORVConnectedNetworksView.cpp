/*
 * Builds a titled tile with an icon, the network names and a button, and switches it between
 * connected and offline. The constructor makes the controls, and setupLayout() nests them: a row
 * in the tile, the tile under the title in a stack, the stack in this view. After that update()
 * changes only the contents, so it can be called again whenever the networks change.
 */
#include "Orvane/features/networks/ORVConnectedNetworksView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/features/networks/TrustedNetworksTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/OutsideText.h"
#include "platform/core/text/Strings.h"

namespace orvane {

// Until the first update() the tile has the home icon, no name and a visible button, so the owner
// should call it before the view is shown.
ORVConnectedNetworksView::ORVConnectedNetworksView(const CGRect& frame)
    : NSView(frame), title_(makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::natural)),
      icon_(make<ORVIconWithStatusView>(
          images::vector(vectorImages::ic_24_wifi_home()),
          ORVIconWithStatusView::Sizes{.imageSize = 24, .badgeSize = 16, .borderViewSize = 48, .borderWidth = 2},
          false)),
      nameField_(ORVViewFactory::CreateLabel({BRXBrandFont::h5, BRXThemeColorBase::background, NSTextAlignment::center},
                                             NSLineBreakMode::byTruncatingTail)),
      cta_(make<BRXTextButton>(BRXTextButton::Settings{
          .title = localizedUppercase(TrustedNetworksTexts::trust()),
          .style = BRXComponentType::Control::Style::secondary,
          .size = BRXComponentType::Control::Size::medium,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::add,
                                                              accessibilityIdentifiers::Role::button),
      })) {
    title_->setStringValue(TrustedNetworksTexts::connectedTo());
    // Network names come from outside: plain text on one line, whatever they hold.
    nameField_->setUsesSingleLineMode(true);
    // The low resistance lets a long list of names be cut off at its end rather than push the
    // window wider.
    nameField_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                        NSUserInterfaceLayoutOrientation::horizontal);
    setupLayout();
}

void ORVConnectedNetworksView::setupLayout() {
    const auto tile = make<BRXFillView>(BRXFillView::Settings::tile());
    const auto row = HStack({.spacing = 8,
                             .alignment = NSLayoutAttribute::centerY,
                             .leadingViews = {icon_, nameField_},
                             .trailingViews = {cta_}});
    emplaceContentView(*tile, row, true, {16, 16, 16, 16});
    const auto stack = VStack({.spacing = 10, .alignment = HorizontalAlignment::natural, .views = {title_, tile}});
    stack->setHuggingPriority(1000, NSUserInterfaceLayoutOrientation::horizontal);
    // Ties the tile to the full width of the stack; with natural alignment alone it could be as
    // narrow as its row.
    NSLayoutConstraint::activate({tile->widthAnchor() == stack->widthAnchor()});
    emplaceContentView(*this, stack, true);
}

void ORVConnectedNetworksView::update(const HXNetworks& connectedNetworks) {
    const std::string connectedTo = TrustedNetworksTexts::connectedTo();
    // Both branches set the icon, its image, the name, the button's visibility and the
    // accessibility group, so nothing is left over from the other state. A property added to one
    // branch needs its counterpart in the other.
    if (connectedNetworks.empty()) {
        icon_->show(ORVIconWithStatusView::Info{}, 1.0, true);
        icon_->setImage(images::vector(vectorImages::ic_24_wifi_off()));
        nameField_->setStringValue(SharedTexts::YouAreOffline());
        cta_->setHidden(true);
        // The group encloses nothing here, as the button is hidden.
        brx_accessibilityGroup(*this, {.help = connectedTo, .title = "", .enclosing = {}});
        return;
    }
    // The number passed is the size of the set, not a count of the names joined below.
    icon_->show(ORVIconWithStatusView::Primary{static_cast<int>(connectedNetworks.size())}, 1.0, true);
    icon_->setImage(images::vector(vectorImages::ic_24_wifi_home()));
    cta_->setHidden(false);
    std::string joined;
    // Puts a bar between names: "Home" and "Office" give "Home | Office". The separator depends on
    // the text so far, so a first name that comes out empty adds no leading bar. Each name is made
    // one line before it is joined.
    for (const std::string& name : names(connectedNetworks))
        joined += (joined.empty() ? "" : " | ") + outsideText::oneLine(name);
    nameField_->setStringValue(joined);
    brx_accessibilityGroup(*this, {.help = connectedTo, .title = joined, .enclosing = {cta_}});
}

} // namespace orvane

/*
 * Lays out the trusted networks screen in one of two shapes, fixed at construction: a sheet with
 * its own width, background and Close row, or a block that fills its host. The constructor makes
 * the controls and then calls setupLayout() once, which fills in the texts and stacks title,
 * subtitle, connected networks and table from top to bottom. Rows and button actions come from
 * outside, through the accessors.
 */
#include "Orvane/features/networks/TrustedNetworksSheetView.h"

#include "Orvane/features/networks/TrustedNetworksTexts.h"
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/Strings.h"

namespace orvane {

// The Close button is made in both shapes, so an action can be set on it without asking for the
// shape first. In place it is never added to the view.
TrustedNetworksSheetView::TrustedNetworksSheetView(bool inPlace)
    : title_(makeWrappingLabel(BRXBrandFont::h2, inPlace ? NSTextAlignment::natural : NSTextAlignment::center)),
      subtitle_(makeWrappingLabelWithStyle(BRXBrandFont::body1,
                                           inPlace ? NSTextAlignment::natural : NSTextAlignment::center)),
      cancelButton_(make<BRXTextButton>(BRXTextButton::Settings{
          .title = localizedUppercase(SharedTexts::Close()),
          .style = BRXComponentType::Control::Style::primary,
          .size = BRXComponentType::Control::Size::large,
          .accessibilityId = accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::close,
                                                              accessibilityIdentifiers::Role::button),
          .keyEquivalents = {NSEvent::Key::return_, NSEvent::Key::escape},
      })),
      inPlace_(inPlace) {
    // Runs in the body because it reads inPlace_, the last member to be initialised, along with
    // the labels, the box and the table.
    setupLayout();
}

void TrustedNetworksSheetView::setupLayout() {
    using namespace ORVLayoutConstants;
    if (!inPlace_) {
        // Only the width is fixed. The height follows from the chain of constraints: the constants
        // 48, 8, 36, 20, 200, 20 and 24 make 356 points, plus the heights of the title, subtitle,
        // connected box and Close.
        addExactConstraints(*this, 776, std::nullopt);
        style().apply({.background = brx::surface()});
    }
    title_->setStringValue(TrustedNetworksTexts::trustedNetworksSectionTitle());
    subtitle_->setStringValue(TrustedNetworksTexts::trustedNetworksSubtitle());
    tableview_->tableView()->setAccessibilityLabel(TrustedNetworksTexts::trustedNetworksSectionTitle());
    addAutolayoutSubviews(*this, {title_, subtitle_, tableview_, connectedView_});
    // The title sets the side margins for everything: the subtitle and table align to it, and the
    // connected box to the table. The trailing padding is added to the anchor, so an inward margin
    // takes a negative constant there.
    NSLayoutConstraint::activate({
        title_->topAnchor() == topAnchor() + (inPlace_ ? 0 : 48),
        title_->leadingAnchor() == leadingAnchor() + ScreenLeadingPadding,
        title_->trailingAnchor() == trailingAnchor() + ScreenTrailingPadding,
        subtitle_->topAnchor() == title_->bottomAnchor() + 8,
        subtitle_->leadingAnchor() == title_->leadingAnchor(),
        subtitle_->trailingAnchor() == title_->trailingAnchor(),
        connectedView_->topAnchor() == subtitle_->bottomAnchor() + 36,
        connectedView_->leadingAnchor() == tableview_->leadingAnchor(),
        connectedView_->trailingAnchor() == tableview_->trailingAnchor(),
        tableview_->topAnchor() == connectedView_->bottomAnchor() + 20,
        tableview_->leadingAnchor() == title_->leadingAnchor(),
        tableview_->trailingAnchor() == title_->trailingAnchor(),
    });
    // In place the table has no height of its own and takes what the host leaves down to 24 points
    // above the bottom. The fixed 200 points below would compete with a host that sets the height.
    if (inPlace_) {
        NSLayoutConstraint::activate({tableview_->bottomAnchor() == bottomAnchor() - 24});
        return;
    }
    const auto separator = make<BRXSeparator>();
    const auto buttons = HStack({.spacing = 8,
                                 .alignment = NSLayoutAttribute::top,
                                 .views = {cancelButton_},
                                 .gravity = NSStackViewGravity::leading});
    addAutolayoutSubviews(*this, {separator, buttons});
    // The line and the buttons both hang from the table's bottom. The line is 1 point high and
    // Close starts 20 points below the table, so 19 points lie between them.
    NSLayoutConstraint::activate({
        tableview_->heightAnchor() == 200,
        separator->leadingAnchor() == leadingAnchor(),
        separator->trailingAnchor() == trailingAnchor(),
        separator->heightAnchor() == 1,
        separator->topAnchor() == tableview_->bottomAnchor(),
        buttons->centerXAnchor() == centerXAnchor(),
        buttons->topAnchor() == tableview_->bottomAnchor() + 20,
        buttons->bottomAnchor() == bottomAnchor() - 24,
    });
}

} // namespace orvane

/*
 * Builds the parts of a table row column by column, then refills them for each item the row is
 * given. The column tag picks the branch in both steps, and update() relies on the label, stack
 * and button that didCreate() made, so creation has to come first. The label and the button are
 * reused between items, while the badge is made anew or dropped on each update. Remove reaches the
 * network manager through a weak reference looked up at the click.
 */
#include "Orvane/features/networks/ORVTrustedNetworksTableCellView.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/buttons/ORVActivityButton.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/LayoutPriorities.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/OutsideText.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSImageView.h"

namespace orvane {
namespace {

const RVOTableColumnTag iconTag = RVOTableColumnTag::icon, locationTag = RVOTableColumnTag::location,
                        actionTag = RVOTableColumnTag::action;

Ref<NSView> makeConnectedBadge() {
    const auto badge = make<BRXFillView>(BRXFillView::Settings{
        .background = brx::accent(),
        .corner = BRXCornerSettings::radius(4),
    });
    const auto label = ORVViewFactory::CreateLabel(
        localizedCapitalized(SharedTexts::ConnectedToInternet()),
        {BRXBrandFont::body2, BRXThemeColorBase::accent, NSTextAlignment::center}, NSLineBreakMode::byWordWrapping);
    // At this priority a long translation gives way instead of pushing the window wider.
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    // The insets add 8 points on the left and right of the text and none above or below.
    emplaceContentView(*badge, label, true, {0, 8, 0, 8});
    return badge;
}

} // namespace

ORVTrustedNetworksTableCellView::ORVTrustedNetworksTableCellView(Reporting reporting,
                                                                 std::vector<RVOTableColumnDescriptor> descriptors,
                                                                 CGFloat spacing, const NSEdgeInsets& insets)
    : ORVMultiColumnTableRowView(std::move(descriptors), spacing, insets), reporting_(std::move(reporting)) {}

void ORVTrustedNetworksTableCellView::didCreate(RVOColumnView& column) {
    if (column.columnTag() == iconTag) {
        const auto image = column.setupAsImage(24, 24);
        // The icon is the same for every network and tells nothing, so assistive tools skip it;
        // update() gives the row the network's name as its label.
        image->setAccessibilityElement(false);
    } else if (column.columnTag() == locationTag) {
        // A name comes from outside: plain text on one line, whatever it holds.
        nameLabel_ = ORVViewFactory::CreateLabel({BRXBrandFont::body1, BRXThemeColorBase::background},
                                                 NSLineBreakMode::byTruncatingTail);
        nameLabel_->setUsesSingleLineMode(true);
        // A long name is cut at its end, as the label's line break mode says, before it can widen
        // the window.
        nameLabel_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                            NSUserInterfaceLayoutOrientation::horizontal);
        const auto stack = HStack({.spacing = 8, .alignment = NSLayoutAttribute::centerY});
        stack->setViews({nameLabel_}, NSStackViewGravity::leading);
        // The column is emptied first so that the stack is its only content; nameStack() later
        // reads the column's custom view as this stack.
        removeSubviews(column);
        addAutolayoutSubviews(column, {stack});
        // Pinned at both sides but only centred vertically, so the stack takes the column's width
        // and keeps its own height.
        NSLayoutConstraint::activate({
            stack->leadingAnchor() == column.leadingAnchor(),
            stack->trailingAnchor() == column.trailingAnchor(),
            stack->centerYAnchor() == column.centerYAnchor(),
        });
    } else if (column.columnTag() == actionTag) {
        const auto button = make<ORVActivityButton>(ORVViewFactory::CreateDefaultRowDeleteAssets(), reporting_,
                                                    ORVActivityButton::RowProgressCreator);
        const std::string remove = SharedTexts::Remove();
        button->setToolTipCreationContext(make<BRXTextTooltipCreator>(
            remove, BRXTextTooltipCreator::TooltipWidth::limit(50, 400), BRXStyleGuide::BRXTextTooltipCreator::font()));
        brx_accessibilitySet(*button, {.title = remove, .role = NSAccessibilityRole::button});
        button->setAccessibilityIdentifier(
            accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::remove,
                                             accessibilityIdentifiers::Role::button)
                .rawValue);
        column.setupWithCustomView(24, 24, button);
    } else {
        // A new column tag needs a branch both here and in update(); without one, the row stops
        // the program.
        fatalError("Fatal error");
    }
}

Ref<NSStackView> ORVTrustedNetworksTableCellView::nameStack() const {
    return columnView(locationTag)->customView().as<NSStackView>();
}

// Valid only once didCreate() has handled the action column. The reference cast throws if the
// column holds another kind of view.
ORVActivityButton& ORVTrustedNetworksTableCellView::removeButton() const {
    return dynamic_cast<ORVActivityButton&>(*columnView(actionTag)->customView());
}

// Every column is set on each call, because a row may have shown another network before and its
// old name, badge or action must not remain.
void ORVTrustedNetworksTableCellView::update(const Ref<ORVTrustedNetworksDataSourceItem>& item) {
    for (const auto& column : columnViews()) {
        if (column->columnTag() == iconTag) {
            column->imageView()->setImage(images::vector(vectorImages::ic_24_wifi_home()));
        } else if (column->columnTag() == locationTag) {
            nameLabel_->setStringValue(outsideText::oneLine(item->network()->name()));
            // Null when the network is not connected, which also clears the badge of the former
            // item.
            connectedBadge_ = item->connected() ? makeConnectedBadge() : nullptr;
            NSViews views{nameLabel_};
            if (connectedBadge_)
                views.push_back(connectedBadge_);
            // Replaces the stack's leading views as a whole. A row that held the label and a
            // badge, reused for a network that is not connected, gets the label alone.
            nameStack()->setViews(views, NSStackViewGravity::leading);
            // Read back from the label, so the spoken name is the same one-line text as the one on
            // show.
            setAccessibilityLabel(nameLabel_->stringValue());
        } else if (column->columnTag() == actionTag) {
            ORVActivityButton& button = removeButton();
            // Work started for the former item goes on, but its spinner is not this item's.
            button.reset();
            // The cell holds the button and the button holds this action, so a strong capture of
            // the cell would keep both alive for good. The item is captured strongly: a click
            // removes the network that was on show when the action was set.
            button.setAction([self = Weak<ORVTrustedNetworksTableCellView>(this), item]() -> Ref<Promise<>> {
                const auto cell = self.lock();
                const auto networkOperator = cell ? cell->operator_.lock() : nullptr;
                // With the cell or the manager gone there is nothing to ask, and the button gets
                // no promise to follow.
                if (!networkOperator)
                    return nullptr;
                return networkOperator->setTrusted(false, {item->network()});
            });
        } else {
            fatalError("Fatal error");
        }
    }
}

} // namespace orvane

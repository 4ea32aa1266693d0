/*
 * Keeps a check box and a selectable item in step, in both directions. The item's published state
 * comes in through an observer on the main queue and is shown on the box. A press goes the other
 * way: the box's state is written to the item, handed to `selectAction` and then reported. The
 * row's highlight is read from the box, not from the item, so both paths end by updating the row's
 * target state.
 */
#include "Orvane/controls/table/ORVSelectableMultiColumnTableRowView.h"

#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/views/ControlStates.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/runloop/DispatchQueue.h"

namespace orvane {

using SelectionState = BRXCheckBox::SelectionState;

ORVSelectableMultiColumnTableRowView::ORVSelectableMultiColumnTableRowView(
    Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing, const NSEdgeInsets& insets)
    : ORVMultiColumnTableRowView(std::move(descriptors), spacing, insets), reporting_(std::move(reporting)) {}

ORVSelectableMultiColumnTableRowView::~ORVSelectableMultiColumnTableRowView() = default;

void ORVSelectableMultiColumnTableRowView::didConstruct() {
    ORVMultiColumnTableRowView::didConstruct();
    brx_accessibilitySet(*checkBox_,
                         {.title = AccessibilityTexts::SelectItem(), .role = NSAccessibilityRole::checkBox});
    checkBox_->setAccessibilityIdentifier(
        accessibilityIdentifiers::action(accessibilityIdentifiers::ActionType::selectItem,
                                         accessibilityIdentifiers::Role::checkBox)
            .rawValue);
}

// Without a leading `select` column the box sits in no cell, yet it still exists and its state
// still decides the highlight.
void ORVSelectableMultiColumnTableRowView::cellDidCreateColumnViews() {
    if (columnViews().empty() || columnViews().front()->columnTag() != RVOTableColumnTag::select)
        return;
    // The row owns the box and the box owns this block, so a strong capture of the row would be a
    // cycle.
    checkBox_->actionBlock = weakly(this, [this](BRXStatefulView&) { selectionPress(); });
    emplaceContentView(*columnViews().front(), checkBox_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY},
                       true);
}

void ORVSelectableMultiColumnTableRowView::setItem(Ref<HXTableSelectableItemProtocol> item) {
    // The new item is in place before the hook runs, so an override sees it through `item()` and
    // the former one as its argument.
    const auto oldItem = std::exchange(item_, std::move(item));
    updateItem(oldItem);
}

void ORVSelectableMultiColumnTableRowView::updateItem(const Ref<HXTableSelectableItemProtocol>&) {
    observeItemSelection();
}

void ORVSelectableMultiColumnTableRowView::observeItemSelection() {
    // Ends the former item's subscription first, so that it can't change a box that now belongs to
    // another item. This also happens when the new item is null.
    selectionDisposable_.dispose();
    if (item_) {
        selectionDisposable_ =
            item_->selectionState()->observe(ObserverRegistrationOptions::invokeNow, DispatchQueue::main(),
                                             weakly(this, [this](HXTableSelectableItemsOverAllSelectionStates state) {
                                                 updateCheckBoxDueToSelectionChange(state);
                                             }));
    }
    updateTargetState();
}

void ORVSelectableMultiColumnTableRowView::updateCheckBoxDueToSelectionChange(
    HXTableSelectableItemsOverAllSelectionStates state) {
    reflect(*checkBox_, state);
    updateTargetState();
}

void ORVSelectableMultiColumnTableRowView::selectionPress() {
    // The item or the callback may release the row; this reference keeps its members valid down to
    // the last line.
    const Ref held = this;
    const SelectionState state = checkBox_->selectionState();
    // A mixed box has no yes or no to write, so the item stays as it is, while `selectAction`
    // still runs, with false.
    if (item_ && state != SelectionState::mixed)
        item_->setSelected(state == SelectionState::on);
    invokeCallback(*this, selectAction, state == SelectionState::on);
    reporting_.reportButtonClick(*checkBox_);
    updateTargetState();
}

void ORVSelectableMultiColumnTableRowView::performAction() {
    ORVMultiColumnTableRowView::performAction();
    if (!item_)
        return;
    // Starts from the item, not from the box: for a selected item under a mixed box, the box goes
    // to off and the item is then set to unselected.
    checkBox_->setSelectionState(item_->isSelected() ? SelectionState::off : SelectionState::on);
    selectionPress();
}

bool ORVSelectableMultiColumnTableRowView::backgroundHighlighted() const {
    return focusHighlighted() || isHighlightedBySelection();
}

bool ORVSelectableMultiColumnTableRowView::isHighlightedBySelection() const {
    return checkBox_->selectionState() != SelectionState::off;
}

bool ORVSelectableMultiColumnTableRowView::cellShouldAutohide(std::size_t index,
                                                              const std::optional<RVOTableColumnTag>& tag) const {
    return columnViews()[index]->autohide() || tag == RVOTableColumnTag::select;
}

bool ORVSelectableMultiColumnTableRowView::cellCanAutohide(std::size_t,
                                                           const std::optional<RVOTableColumnTag>& tag) const {
    // Cells stay shown under VoiceOver, which can't reach hidden views.
    if (BRXAccessibility::isVoiceOverEnabled())
        return false;
    return tag == RVOTableColumnTag::select ? selectColumnCanAutohide() : true;
}

void ORVSelectableMultiColumnTableRowView::setEnabled(bool enabled) {
    ORVMultiColumnTableRowView::setEnabled(enabled);
    // With an item that allows no change, disabling the row disables the box, and enabling the row
    // again returns here, so the box stays disabled.
    if (item_ && !item_->allowsSelectionChange() && isEnabled())
        return;
    checkBox_->setEnabled(isEnabled());
}

bool ORVSelectableMultiColumnTableRowView::accessibilityPerformPress() {
    checkBox_->performUserAction();
    return true;
}

} // namespace orvane
